// The Qt dialogs: their controls where the templates put them, the look they open with,
// the field checks (a warning box with the application title, the dialog staying open) and
// the values they hand back. Modal runs are answered by a ModalScript.
#include "CChEditDlg.h"
#include "CFineChDlg.h"
#include "CSatEditDlg.h"
#include "CTpEditDlg.h"
#include "FindRules.h"
#include "ModalScript.h"
#include "NumberDialogs.h"
#include "QtDialogSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quillon::dialogs {
namespace {

using test::ModalScript;

// Builds each dialog over a data record or a pair of callbacks, looks up its controls by id, and
// compares what they show and what comes back. A dialog run with exec() blocks, so its answers are
// queued in a ModalScript first, one step for each modal window in the order they appear, warning
// boxes included. Accepted values are read from the same record the dialog was built on. The find
// dialog is not modal and is driven directly after show().
template <class W> W* ctl(QWidget* dialog, int id)
{
    // The object name of a control is its id in decimal, so id 2 is found as "2". A missing
    // control is reported here and null goes back to the caller.
    W* w = dialog->findChild<W*>(QString::number(id));
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

void setText(QWidget* dialog, int id, const QString& text)
{
    ctl<QLineEdit>(dialog, id)->setText(text);
}

TEST(DialogUnitsTest, ControlsStandWhereTheTemplatePutsThem)
{
    ChEditData data;
    CChEditDlg dlg(data);
    // Expected positions are computed from the dialog's own font, so the test holds no pixel
    // values that would depend on the platform's fonts.
    const DialogUnits du(dlg.font());
    EXPECT_EQ(dlg.size(), du.size(142, 172));
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kChNameBox)->geometry(), du.rect(60, 7, 75, 12));
    EXPECT_EQ(ctl<QPushButton>(&dlg, 2)->geometry(), du.rect(74, 151, 50, 14));
    // Units follow the font: a larger font gives a proportionally larger dialog.
    QFont big = dlg.font();
    big.setPointSize(big.pointSize() * 2);
    const DialogUnits large(big);
    EXPECT_GT(large.x(100), du.x(100));
    EXPECT_GT(large.y(100), du.y(100));
}

TEST(ChEditDlgTest, OpensWithTheChannelsValues)
{
    ChEditData data;
    data.chName = u"Radio One";
    // 8191 is one above the limit of 8190 that an enabled PID box accepts; it gets through here
    // because the radio channel's Video PID box is disabled.
    data.videoPid = 8191;
    data.audioPid = 301;
    data.codecs = 0x0401; // audio 4: no item; video 1: H264
    data.locked = 1;
    data.isRadio = 1;
    CChEditDlg dlg(data);
    EXPECT_EQ(dlg.windowTitle(), "Edit Channel");
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kChNameBox)->text(), "Radio One");
    EXPECT_FALSE(ctl<QLineEdit>(&dlg, kVideoPidBox)->isEnabled());
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kVideoPidBox)->text(), "8191");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kAudioCodecBox)->currentIndex(), -1);
    EXPECT_EQ(ctl<QComboBox>(&dlg, kVideoCodecBox)->currentText(), "H264");
    EXPECT_TRUE(ctl<QRadioButton>(&dlg, kLockButton)->isChecked());
    // isHidden() is used because the dialog has not been shown yet: isVisible() would be false for
    // every control, hidden on purpose or not.
    EXPECT_TRUE(ctl<QLineEdit>(&dlg, kProviderBox)->isHidden());

    // A disabled Video PID box is not checked; the codecs leave normalised.
    ModalScript script;
    script.ok();
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    // 0x0401 becomes 0x0002: the audio byte 4 matched no item and leaves as 0, and H264, opened
    // from 1 in the low byte, leaves as 2.
    EXPECT_EQ(data.codecs, 0x0002);
    EXPECT_EQ(data.videoPid, 8191u);
}

TEST(ChEditDlgTest, RefusedPidKeepsTheDialogOpenUntilCorrected)
{
    ChEditData data;
    data.chName = u"News";
    CChEditDlg dlg(data);
    ModalScript script;
    // Five steps answer five windows: the dialog three times and a warning after each of the first
    // two tries. The second and third dialog steps run on the same dialog, still inside one
    // exec().
    script
        .then([](QWidget* w) {
            setText(w, kAudioPidBox, "8191");
            ModalScript::accept(w);
        })
        .ok() // the warning
        .then([](QWidget* w) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), ctl<QLineEdit>(w, kAudioPidBox));
            // The whole refused text is selected, so typing replaces it.
            EXPECT_EQ(ctl<QLineEdit>(w, kAudioPidBox)->selectedText(), "8191");
            setText(w, kAudioPidBox, "abc");
            ModalScript::accept(w);
        })
        .ok()
        .then([](QWidget* w) {
            // 8190 is the highest PID accepted, next to the 8191 refused in the first step.
            setText(w, kAudioPidBox, "8190");
            ctl<QRadioButton>(w, kLockButton)->click();
            ModalScript::accept(w);
        });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    // A message box is logged as title, bar and text, a dialog by its title alone, so this list
    // proves both the wording and the order of the windows.
    EXPECT_EQ(script.seen,
        QStringList({ "Edit Channel", "Quillon | Enter an integer between 0 and 8190.", "Edit Channel",
            "Quillon | Enter a positive integer.", "Edit Channel" }));
    EXPECT_EQ(data.audioPid, 8190u);
    EXPECT_EQ(data.locked, 1);
}

TEST(SatEditDlgTest, AddLookAndLnbTypeSwitch)
{
    SatEditData data;
    CSatEditDlg dlg(data);
    EXPECT_EQ(dlg.windowTitle(), "Add New Satellite");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kLnbTypeBox)->currentText(), "UNIVERSAL");
    // With UNIVERSAL the frequency box is locked at 0; it opens for typing once STANDARD is chosen
    // below.
    EXPECT_FALSE(ctl<QLineEdit>(&dlg, kLnbFreqBox)->isEnabled());
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kLnbFreqBox)->text(), "0");
    for (int id : { kDiseqcBox, kTone22kBox, kSwitch12vBox, kLnbPowerBox })
        EXPECT_EQ(ctl<QComboBox>(&dlg, id)->currentText(), "OFF") << id;
    EXPECT_TRUE(ctl<QComboBox>(&dlg, kSearchModeBox)->isHidden());

    // Choosing STANDARD proposes 5150; a frequency above 50000 is refused, then corrected.
    ModalScript script;
    script
        .then([](QWidget* w) {
            auto* type = ctl<QComboBox>(w, kLnbTypeBox);
            type->setCurrentIndex(kLnbStandard);
            // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the
            // user, so the signal is sent by hand to run the dialog's response to the new type.
            emit type->activated(kLnbStandard);
            EXPECT_TRUE(ctl<QLineEdit>(w, kLnbFreqBox)->isEnabled());
            EXPECT_EQ(ctl<QLineEdit>(w, kLnbFreqBox)->text(), "5150");
            setText(w, kSatNameBox, "Sirius");
            setText(w, kLnbFreqBox, "50001");
            ctl<QComboBox>(w, kDiseqcBox)->setCurrentIndex(kDiseqcMiniB);
            ModalScript::accept(w);
        })
        .ok()
        .then([](QWidget* w) {
            setText(w, kLnbFreqBox, "10750");
            ModalScript::accept(w);
        });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(script.seen,
        QStringList({ "Add New Satellite", "Quillon | Enter an integer between 0 and 50000.", "Add New Satellite" }));
    EXPECT_EQ(data.satName, u"Sirius");
    EXPECT_EQ(data.lnbLowFreq, 10750);
    // With the STANDARD type the one typed frequency goes to the low field and the high field is
    // 0.
    EXPECT_EQ(data.lnbHighFreq, 0);
    // A single choice in the DiSEqC box fills two fields: Mini B gives miniDiseqc 1 and toneBurst
    // 2.
    EXPECT_EQ(data.miniDiseqc, 1);
    EXPECT_EQ(data.toneBurst, 2);
}

TEST(SatEditDlgTest, EditLookShowsPortBeforeBurst)
{
    SatEditData data;
    data.satName = u"Astra";
    data.lnbLowFreq = 9750;
    data.lnbHighFreq = 10700;
    // Port and mini DiSEqC are both set although one box shows them. The port wins, so the box
    // reads LNB2.
    data.diseqcPort = 2;
    data.miniDiseqc = 1;
    data.tone22k = 1;
    CSatEditDlg dlg(data);
    EXPECT_EQ(dlg.windowTitle(), "Satellite Edit");
    // The pair 9750 and 10700 opens as STANDARD, and the frequency box shows the low value only.
    EXPECT_EQ(ctl<QComboBox>(&dlg, kLnbTypeBox)->currentText(), "STANDARD");
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kLnbFreqBox)->text(), "9750");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kDiseqcBox)->currentText(), "LNB2");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kTone22kBox)->currentText(), "ON");
    ModalScript script;
    script.cancel();
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(EditDialogsTest, NameBoxesTakeWhatTheRecordStores)
{
    ChEditData ch;
    SatEditData sat;
    CChEditDlg chDlg(ch);
    CSatEditDlg satDlg(sat);
    for (QLineEdit* box : { ctl<QLineEdit>(&chDlg, kChNameBox), ctl<QLineEdit>(&satDlg, kSatNameBox) }) {
        // Cleared first, so that text the dialog opened with does not use up part of the limit.
        box->clear();
        // Twenty letters are typed as key presses and the box stops at the fifteenth, O.
        QTest::keyClicks(box, "ABCDEFGHIJKLMNOPQRST");
        EXPECT_EQ(box->text(), "ABCDEFGHIJKLMNO");
    }
    EXPECT_EQ(ctl<QLineEdit>(&chDlg, kProviderBox)->maxLength(), 20);
}

TEST(EditDialogsTest, ShownAgainWithTheRefusedControlFocusedAndSelected)
{
    struct Case {
        const char* name;
        // A factory, so that each dialog is built only when its turn comes. The lambdas below
        // capture the records by reference, which works because the records outlive the loop.
        std::function<std::unique_ptr<QDialog>()> make;
        int control;
        QString selected; // the edit box's whole text; empty for a combo box
    };
    ChEditData ch;
    ch.chName = u"News";
    // A value outside the accepted range must still be shown as entered, so that the user can
    // correct it: the box reads 8192 although 8190 is the limit.
    ch.pcrPid = 8192;
    ch.focusControl = kPcrPidBox;
    SatEditData sat;
    sat.satName = u"Astra";
    sat.focusControl = kSatNameBox;
    TpEditData rate;
    rate.symbolRate = 45001;
    rate.focusControl = kSymbolRateBox;
    TpEditData fec;
    fec.fec = 6;
    fec.focusControl = kFecBox;
    const Case cases[] = {
        { "channel PCR PID", [&] { return std::make_unique<CChEditDlg>(ch); }, kPcrPidBox, "8192" },
        { "satellite name", [&] { return std::make_unique<CSatEditDlg>(sat); }, kSatNameBox, "Astra" },
        { "symbol rate", [&] { return std::make_unique<CTpEditDlg>(rate); }, kSymbolRateBox, "45001" },
        { "FEC", [&] { return std::make_unique<CTpEditDlg>(fec); }, kFecBox, "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<QDialog> dlg = k.make();
        ModalScript script;
        QWidget* focused = nullptr;
        QString selected;
        script.then([&](QWidget* w) {
            // Focus and selection are read while the dialog is up; after exec() returns it is
            // closed.
            focused = w->focusWidget();
            // For a combo box the cast gives null and the string stays empty, which is what the
            // FEC case expects.
            if (auto* edit = qobject_cast<QLineEdit*>(focused))
                selected = edit->selectedText();
            static_cast<QDialog*>(w)->reject();
        });
        dlg->exec();
        // The pointers can be compared after exec() because dlg still owns the dialog and its
        // controls.
        EXPECT_EQ(focused, findControl(*dlg, k.control));
        EXPECT_EQ(selected, k.selected);
    }
}

TEST(TpEditDlgTest, CaptionItemsAndValuesBack)
{
    TpEditData data;
    data.satNameText = u"Astra";
    data.frequency = 11000;
    data.symbolRate = 27500;
    data.polarization = 1;
    // 9 matches no item, so the box opens with nothing chosen, and accepting it that way hands
    // back kNoItem instead of the 9.
    data.fec = 9;
    CTpEditDlg dlg(data);
    EXPECT_EQ(dlg.windowTitle(), "TP New - Astra");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kPolarBox)->currentText(), "Horizontal");
    EXPECT_EQ(ctl<QComboBox>(&dlg, kFecBox)->currentIndex(), -1);
    EXPECT_EQ(ctl<QLineEdit>(&dlg, kFrequencyBox)->text(), "11000");
    ModalScript script;
    // This dialog has no number check on OK: -5 is stored with its sign, "fast" becomes 0, and no
    // warning appears, so one step is enough.
    script.then([](QWidget* w) {
        setText(w, kFrequencyBox, "-5");
        setText(w, kSymbolRateBox, "fast");
        ModalScript::accept(w);
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(data.frequency, -5);
    EXPECT_EQ(data.symbolRate, 0);
    EXPECT_EQ(data.fec, kNoItem);

    data.isEdit = 1;
    EXPECT_EQ(CTpEditDlg(data).windowTitle(), "TP Edit - Astra");
}

TEST(NumberDialogTest, GoToAndMoveToTakeOneTo5000)
{
    struct Case {
        NumberDialog which;
        const char* caption;
        int box;
        // The accepting button has a different id in each dialog, so the steps click it by id.
        const char* okId;
    };
    for (const Case c : { Case { NumberDialog::GoTo, "Go to Line", kGoToNumberBox, "1019" },
             Case { NumberDialog::MoveTo, "Channel Move", kMoveToNumberBox, "1" } }) {
        SCOPED_TRACE(c.caption);
        NumberData data { c.which, 0 };
        std::unique_ptr<QDialog> dlg;
        if (c.which == NumberDialog::GoTo)
            dlg = std::make_unique<CGoToX>(data);
        else
            dlg = std::make_unique<CMoveToDlg>(data);
        EXPECT_EQ(ctl<QLineEdit>(dlg.get(), c.box)->text(), "0");
        const QString ok = c.okId;
        const int box = c.box;
        ModalScript script;
        // The first click sends the opening 0, which is out of range. Then -3 is refused as not
        // positive, 5001 as out of range, and 5000 is taken: four showings of the dialog and three
        // warnings make the seven entries in seen.
        script.click(ok)
            .ok()
            .then([box, ok](QWidget* w) {
                setText(w, box, "-3");
                ModalScript::clickButton(w, ok);
            })
            .ok()
            .then([box, ok](QWidget* w) {
                setText(w, box, "5001");
                ModalScript::clickButton(w, ok);
            })
            .ok()
            .then([box, ok](QWidget* w) {
                setText(w, box, "5000");
                ModalScript::clickButton(w, ok);
            });
        ASSERT_EQ(dlg->exec(), QDialog::Accepted);
        const QString range = "Quillon | Enter an integer between 1 and 5000.";
        EXPECT_EQ(script.seen,
            QStringList({ c.caption, range, c.caption, "Quillon | Enter a positive integer.", c.caption, range, c.caption }));
        EXPECT_EQ(data.number, 5000u);
    }
    // "Exit" leaves with Cancel.
    NumberData data;
    CGoToX dlg(data);
    ModalScript script;
    script.click("1016");
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(FineChDlgTest, SearchesOnButtonsAndEnterAndClosesOnExitOrEscape)
{
    QStringList searches;
    // The dialog deletes itself when closed. QPointer turns null at that moment, which is how the
    // test sees the deletion without touching a dead object.
    QPointer<CFineChDlg> dlg
        = new CFineChDlg([&](const std::u16string& t) { searches << "next " + QString::fromStdU16String(t); },
            [&](const std::u16string& t) { searches << "prev " + QString::fromStdU16String(t); });
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), "Find Channel Name");
    EXPECT_FALSE(dlg->isModal());
    ModalScript::clickButton(dlg, "3"); // an empty text searches nothing
    // Enter on the empty box must not search either, so neither of these two first tries appears
    // in the list below.
    QTest::keyClick(ctl<QLineEdit>(dlg, kFindTextBox), Qt::Key_Return);
    setText(dlg, kFindTextBox, "news");
    // Enter searches forward and leaves the dialog open.
    QTest::keyClick(ctl<QLineEdit>(dlg, kFindTextBox), Qt::Key_Return);
    // Return and the keypad's Enter are different key codes in Qt, and both must search.
    QTest::keyClick(ctl<QLineEdit>(dlg, kFindTextBox), Qt::Key_Enter);
    EXPECT_TRUE(dlg->isVisible());
    ModalScript::clickButton(dlg, "3");
    ModalScript::clickButton(dlg, "4");
    EXPECT_EQ(searches, QStringList({ "next news", "next news", "next news", "prev news" }));
    EXPECT_EQ(dlg->searchText(), u"news");

    QTest::keyClick(dlg, Qt::Key_Escape);
    // The deletion is only posted, and no event loop runs here to carry it out, so the posted
    // event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());

    // Empty callbacks are enough here, since the dialog is closed without a search.
    dlg = new CFineChDlg({}, {});
    dlg->show();
    ModalScript::clickButton(dlg, "2");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

} // namespace
} // namespace quillon::dialogs

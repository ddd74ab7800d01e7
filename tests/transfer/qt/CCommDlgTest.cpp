// The connection dialog on the offscreen platform, against the simulated receiver:
// the dialog's controls, Connect / Disconnect, whole transfers through the dialog,
// verified transfers, and Cancel or Disconnect in the middle of a transfer.
#include "CCommDlg.h"
#include "DialogUnits.h"
#include "EditorTables.h"
#include "Elapsed.h"
#include "FakePortTree.h"
#include "ImageLayout.h"
#include "ModalScript.h"
#include "QtDialogSupport.h"
#include "ReceiverSim.h"
#include "SampleDb.h"
#include "TransferImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Fontconfig keeps a few caches until exit that LeakSanitizer reports; they are not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace quillon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::Clock;
using test::msSince;

class CommDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_transfer_qt";
        static char* argv[] = { name, nullptr };
        // The dialog remembers its port in the user's settings: a temporary folder here.
        static QTemporaryDir config;
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // verify: the tick box as the case wants it (the user's last choice is remembered).
    void makeDialog(TransferTiming timing = {}, bool verify = false)
    {
        CCommDlg::Hooks hooks;
        hooks.buildUploadImage = [this] { return uploadImage; };
        hooks.imageDownloaded = [this](const Bytes& image) { downloaded = image; };
        hooks.confirmUpload = [this] { return uploadConfirmed; };
        dlg = std::make_unique<CCommDlg>(nullptr, hooks, timing);
        dlg->verifyBox()->setChecked(verify);
        dlg->show();
    }
    QPushButton* button(int id) const { return qobject_cast<QPushButton*>(dlg->control(id)); }
    void connectTo(const std::string& path)
    {
        auto* combo = qobject_cast<QComboBox*>(dlg->control(CCommDlg::IdPortCombo));
        combo->setEditText(QString::fromStdString(path));
        button(CCommDlg::IdConnect)->click();
    }
    // Runs the event loop until the dialog has ended or the time is up.
    bool waitForEnd(int ms)
    {
        const auto t = Clock::now();
        while (dlg->isVisible() && msSince(t) < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return !dlg->isVisible();
    }
    // A second opener succeeds only when the dialog let go of the port.
    static bool portIsFree(const std::string& path)
    {
        SerialPort other;
        return other.Open(path);
    }

    Bytes uploadImage = sample::rebuilt(sample::image(sample::Kind::Full));
    Bytes downloaded;
    bool uploadConfirmed = true;
    std::unique_ptr<CCommDlg> dlg;
};

TEST_F(CommDlgTest, TemplateControls)
{
    QSettings("Local AppWizard-Generated Applications", "Quillon").remove("Serial Connection/Verify");
    dlg = std::make_unique<CCommDlg>(nullptr, CCommDlg::Hooks {});
    dlg->show();
    EXPECT_EQ(dlg->windowTitle(), "Serial Connection");
    EXPECT_EQ(button(CCommDlg::IdCancel)->text(), "Cancel");
    EXPECT_EQ(button(CCommDlg::IdUpload)->text(), "PC -> SetTopBox");
    EXPECT_EQ(button(CCommDlg::IdDownload)->text(), "SetTopBox -> PC");
    EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
    EXPECT_FALSE(button(CCommDlg::IdUpload)->isEnabled());
    EXPECT_FALSE(button(CCommDlg::IdDownload)->isEnabled());
    EXPECT_EQ(dlg->control(1), nullptr) << "there is no OK button";

    auto* combo = qobject_cast<QComboBox*>(dlg->control(CCommDlg::IdPortCombo));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "COM1 (/dev/ttyS0)");
    for (const char* port : { "COM1", "COM2", "COM3", "COM4" })
        EXPECT_GE(combo->findData(port), 0) << port;
    EXPECT_TRUE(combo->isEditable());

    // Positions follow the template in dialog units of the template's font; the port box
    // shows a device path whole, and what it grows by moves the right column over.
    EXPECT_EQ(dlg->font(), dialogs::navDialogFont());
    const dialogs::DialogUnits du(dlg->font());
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_GE(combo->lineEdit()->width(), combo->lineEdit()->fontMetrics().horizontalAdvance("/dev/ttyUSB0"));
    const int grown = combo->width() - du.x(56);
    EXPECT_GE(grown, 0);
    const QRect cancel = button(CCommDlg::IdCancel)->geometry();
    EXPECT_EQ(cancel.x(), du.x(138) + grown);
    EXPECT_EQ(cancel.y(), du.y(69));
    EXPECT_EQ(cancel.width(), du.x(66));
    EXPECT_EQ(dlg->width(), du.x(216) + grown);
    EXPECT_EQ(button(CCommDlg::IdConnect)->geometry().left(), du.x(71) + grown);
    EXPECT_GT(button(CCommDlg::IdConnect)->geometry().left(), combo->geometry().right());
    EXPECT_EQ(dlg->control(CCommDlg::IdProgress)->geometry().topLeft(), QPoint(du.x(9), du.y(64)));

    // Below the template: the "Verify" tick box, on the first time, and its result line.
    QCheckBox* verify = dlg->verifyBox();
    EXPECT_EQ(verify->text(), "Verify");
    EXPECT_TRUE(verify->isChecked());
    EXPECT_GE(verify->geometry().top(), cancel.bottom());
    EXPECT_LE(verify->geometry().bottom(), dlg->height());
    EXPECT_GT(dlg->height(), du.y(94));
    EXPECT_TRUE(dlg->verifyText().isEmpty());
}

// The port box offers COM1 to COM4 with their devices and the other serial ports present,
// by their stable by-id names where they have one, with the device as the item's tip; each
// port once (the built-in ttyS0 is COM1); a typed path still works.
TEST_F(CommDlgTest, PortBoxOffersThePortsPresent)
{
    QTemporaryDir root;
    const test::FakePortTree tree(QFile::encodeName(root.path()).toStdString());
    ::setenv("QUILLON_DEV_ROOT", tree.dev.c_str(), 1);
    ::setenv("QUILLON_SYS_ROOT", tree.sys.c_str(), 1);
    makeDialog();
    ::unsetenv("QUILLON_DEV_ROOT");
    ::unsetenv("QUILLON_SYS_ROOT");

    auto* combo = qobject_cast<QComboBox*>(dlg->control(CCommDlg::IdPortCombo));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    const QString dev = QString::fromStdString(tree.dev.string());
    const QString ftdi = QString::fromStdString(tree.byId(test::FakePortTree::kFtdiById));
    const QString acm = QString::fromStdString(tree.byId(test::FakePortTree::kAcmById));
    QStringList want
        = { "COM1 (/dev/ttyS0)", "COM2 (/dev/ttyS1)", "COM3 (/dev/ttyS2)", "COM4 (/dev/ttyS3)", dev + "/ttyUSB10", ftdi, acm };
    want.sort();
    EXPECT_EQ(items, want);
    EXPECT_EQ(combo->itemData(combo->findText(ftdi), Qt::ToolTipRole).toString(), dev + "/ttyUSB0 (USB)");
    EXPECT_EQ(combo->itemData(combo->findData("COM1"), Qt::ToolTipRole).toString(), "built-in");
    EXPECT_EQ(combo->itemData(combo->findText(ftdi)).toString(), ftdi) << "an item opens what it shows";
    EXPECT_GE(combo->view()->minimumWidth(), combo->fontMetrics().horizontalAdvance(ftdi)) << "long names show whole";
    EXPECT_TRUE(combo->isEditable());

    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    connectTo(sim.devicePath());
    EXPECT_TRUE(dlg->connected()) << "a typed path";
}

TEST_F(CommDlgTest, RemembersTheLastPortThatConnected)
{
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    makeDialog();
    connectTo("/nonexistent/ttyQ9"); // a port that fails is not remembered
    connectTo(sim.devicePath());
    ASSERT_TRUE(dlg->connected());
    dlg.reset();
    makeDialog();
    auto* combo = qobject_cast<QComboBox*>(dlg->control(CCommDlg::IdPortCombo));
    EXPECT_EQ(combo->currentText().toStdString(), sim.devicePath());
    dlg.reset();
    // A remembered item of the list is chosen as that item.
    QSettings("Local AppWizard-Generated Applications", "Quillon").setValue("Serial Connection/Port", "COM3");
    makeDialog();
    combo = qobject_cast<QComboBox*>(dlg->control(CCommDlg::IdPortCombo));
    EXPECT_EQ(combo->currentIndex(), combo->findData("COM3"));
}

TEST_F(CommDlgTest, ConnectAndDisconnect)
{
    makeDialog();
    connectTo("/nonexistent/ttyQ9");
    EXPECT_FALSE(dlg->connected()) << "a failed open stays disconnected";
    EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
    EXPECT_EQ(dlg->verifyText(), "/nonexistent/ttyQ9 cannot be opened: missing, busy, or not a serial device.");

    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    connectTo(sim.devicePath());
    EXPECT_TRUE(dlg->connected());
    EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "DisConnect");
    EXPECT_TRUE(button(CCommDlg::IdUpload)->isEnabled());
    EXPECT_FALSE(portIsFree(sim.devicePath()));

    button(CCommDlg::IdConnect)->click(); // no transfer ran: returns at once
    EXPECT_FALSE(dlg->connected());
    EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
    EXPECT_FALSE(button(CCommDlg::IdDownload)->isEnabled());
    EXPECT_TRUE(portIsFree(sim.devicePath()));
}

TEST_F(CommDlgTest, DownloadCompletesAndHandsOverTheImage)
{
    Bytes receiver = uploadImage;
    compactForUpload(receiver.data());
    rxsim::ReceiverSim sim(receiver);
    ASSERT_TRUE(sim.start());
    makeDialog();
    connectTo(sim.devicePath());
    button(CCommDlg::IdDownload)->click();
    EXPECT_FALSE(button(CCommDlg::IdUpload)->isEnabled());
    ASSERT_TRUE(waitForEnd(20000));

    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(dlg->imageReceived());
    ASSERT_EQ(downloaded.size(), kImageSize);
    EXPECT_EQ(std::memcmp(downloaded.data() + kSatTableOffset, receiver.data() + kSatTableOffset, kSatTableSize), 0);
    EXPECT_EQ(std::memcmp(downloaded.data() + kFavInfoOffset, receiver.data() + kFavInfoOffset, kFavInfoSize), 0);
    EXPECT_EQ(std::memcmp(downloaded.data(), receiver.data(), kTvChannelsSize), 0);
    EXPECT_EQ(qobject_cast<QLabel*>(dlg->control(CCommDlg::IdStatus))->text(), "FAVLITE LIST...");
    auto* bar = qobject_cast<QProgressBar*>(dlg->control(CCommDlg::IdProgress));
    EXPECT_EQ(bar->value(), bar->maximum()) << "the bar runs over the whole transfer";
    EXPECT_EQ(dlg->resultText(), "Download complete: 5600 TV, 1200 radio (not verified)");
    EXPECT_FALSE(dlg->connected());
    EXPECT_TRUE(portIsFree(sim.devicePath()));
}

// A line that answers a download with frames it never asked for: the lone 12-byte frame
// that ends a favourites region, a receiver's request, an echo of the opening request. The
// dialog keeps waiting, hands the editor nothing and sends nothing but its requests.
TEST_F(CommDlgTest, DownloadHandsOverNothingUntilEveryBlockArrived)
{
    int master = -1;
    int slave = -1;
    termios raw {};
    cfmakeraw(&raw);
    char name[128] = {};
    ASSERT_EQ(openpty(&master, &slave, name, &raw, nullptr), 0);
    makeDialog({ 100, 100 });
    connectTo(name);
    button(CCommDlg::IdDownload)->click();
    const Bytes noise = { 0x22, 0x23, 0x24, 11, 0, 0, 0, 0, 0, 0, 0, 0, // the lone frame
        0x22, 0x23, 0x24, 0, 0, 1, 0, 0, 0, 0, 0, 0, // a request of an upload
        0x22, 0x23, 0x24, 0, 0, 0, 0, 0, 0, 0, 0, 0 }; // the opening request, echoed
    ASSERT_EQ(write(master, noise.data(), noise.size()), static_cast<ssize_t>(noise.size()));
    EXPECT_FALSE(waitForEnd(500));
    EXPECT_FALSE(dlg->imageReceived());
    EXPECT_TRUE(downloaded.empty());

    Bytes sent(4096);
    pollfd p { master, POLLIN, 0 };
    ASSERT_GT(poll(&p, 1, 100), 0);
    const ssize_t n = read(master, sent.data(), sent.size());
    ASSERT_GT(n, 1);
    EXPECT_EQ(sent[0], kConnectByte);
    EXPECT_EQ((n - 1) % 12, 0) << "requests only";
    for (ssize_t i = 1; i + 12 <= n; i += 12)
        EXPECT_EQ(Bytes(sent.begin() + i, sent.begin() + i + 12), Bytes({ 0x22, 0x23, 0x24, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    dlg->reject();
    close(slave);
    close(master);
}

TEST_F(CommDlgTest, UploadCompletes)
{
    rxsim::ReceiverSim sim(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(sim.start());
    makeDialog();
    connectTo(sim.devicePath());
    button(CCommDlg::IdUpload)->click();
    ASSERT_TRUE(waitForEnd(20000));
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(dlg->imageReceived());
    EXPECT_TRUE(downloaded.empty());
    EXPECT_EQ(std::memcmp(sim.image().data() + kTpTableOffset, uploadImage.data() + kTpTableOffset, kTpTableSize), 0);
    EXPECT_EQ(dlg->resultText(), "Upload complete (not verified)");

    // An upload the opener does not confirm does not start.
    uploadConfirmed = false;
    rxsim::ReceiverSim other(Bytes(kImageSize, 0xFF));
    ASSERT_TRUE(other.start());
    makeDialog();
    connectTo(other.devicePath());
    button(CCommDlg::IdUpload)->click();
    EXPECT_FALSE(waitForEnd(500));
    EXPECT_TRUE(button(CCommDlg::IdUpload)->isEnabled());
    EXPECT_EQ(other.counters().framesReceived, 0);
}

// With "Verify" ticked (and remembered) each transfer reads again before it finishes; the
// dialog stays open, disconnected, and says what the check found. A download is handed
// over only when both reads agree.
TEST_F(CommDlgTest, VerifiedTransfersSayWhatTheyFound)
{
    Bytes receiver = uploadImage;
    compactForUpload(receiver.data());
    struct Case {
        const char* what;
        bool download;
        rxsim::SimOptions options;
        const char* says;
    };
    rxsim::SimOptions storesWrong;
    storesWrong.corruptStoredAt = static_cast<long>(kChListsOffset + 2);
    rxsim::SimOptions swaps;
    swaps.swapInFrame = 3;
    const Case cases[] = {
        { "upload", false, {}, "Upload complete (verified)" },
        { "upload stored wrong", false, storesWrong,
            "Verify failed: the receiver's channel order lists differ from what was sent." },
        { "download", true, {}, "Download complete: 5600 TV, 1200 radio (verified)" },
        { "download with swapped bytes", true, swaps,
            "Verify failed: the two reads differ in the satellites; nothing was taken over." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rxsim::ReceiverSim sim(c.download ? receiver : Bytes(kImageSize, 0xFF), c.options);
        ASSERT_TRUE(sim.start());
        downloaded.clear();
        makeDialog({ 300, 300 }, true);
        connectTo(sim.devicePath());
        button(c.download ? CCommDlg::IdDownload : CCommDlg::IdUpload)->click();
        const auto t = Clock::now();
        while (dlg->connected() && msSince(t) < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(dlg->connected());
        EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open to show the result";
        EXPECT_EQ(dlg->verifyText().toStdString(), c.says);
        EXPECT_EQ(dlg->resultText().toStdString(), c.says);
        EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
        EXPECT_TRUE(portIsFree(sim.devicePath()));
        const bool handedOver = c.download && c.options.swapInFrame == 0;
        EXPECT_EQ(dlg->imageReceived(), handedOver);
        EXPECT_EQ(downloaded.size(), handedOver ? kImageSize : 0u);
        dlg.reset();
    }
    dlg = std::make_unique<CCommDlg>(nullptr, CCommDlg::Hooks {});
    EXPECT_TRUE(dlg->verifyBox()->isChecked()) << "remembered";
    dlg->verifyBox()->setChecked(false);
    dlg = std::make_unique<CCommDlg>(nullptr, CCommDlg::Hooks {});
    EXPECT_FALSE(dlg->verifyBox()->isChecked()) << "unticked, remembered too";
}

TEST_F(CommDlgTest, CancelOrDisconnectInMidTransfer)
{
    for (const bool cancel : { true, false }) {
        rxsim::SimOptions paced;
        paced.byteMicros = 86.8;
        rxsim::ReceiverSim sim(uploadImage, paced);
        ASSERT_TRUE(sim.start());
        makeDialog();
        connectTo(sim.devicePath());
        button(CCommDlg::IdDownload)->click();
        const auto started = Clock::now();
        while (msSince(started) < 400)
            QApplication::processEvents(QEventLoop::AllEvents, 10);

        const auto t = Clock::now();
        button(cancel ? CCommDlg::IdCancel : CCommDlg::IdConnect)->click();
        EXPECT_LT(msSince(t), 1000) << (cancel ? "Cancel" : "Disconnect");
        EXPECT_FALSE(dlg->connected());
        EXPECT_FALSE(dlg->imageReceived());
        EXPECT_TRUE(portIsFree(sim.devicePath()));
        // Updates the receive thread posted before it ended change nothing any more.
        QApplication::processEvents();
        EXPECT_FALSE(dlg->resendTimerActive());
        // Either way the transfer ends as stopped, and says where.
        EXPECT_TRUE(dlg->resultText().startsWith("The download was stopped during the ")) << dlg->resultText().toStdString();
        EXPECT_TRUE(dlg->resultText().endsWith("; the open database was not changed.")) << dlg->resultText().toStdString();
        if (cancel) {
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(dlg->result(), QDialog::Rejected);
        } else {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
            EXPECT_FALSE(button(CCommDlg::IdUpload)->isEnabled());
        }
        dlg.reset();
    }
}

TEST_F(CommDlgTest, VanishedLineDisconnects)
{
    rxsim::SimOptions paced;
    paced.byteMicros = 86.8;
    auto sim = std::make_unique<rxsim::ReceiverSim>(uploadImage, paced);
    ASSERT_TRUE(sim->start());
    const std::string path = sim->devicePath();
    makeDialog();
    connectTo(path);
    button(CCommDlg::IdDownload)->click();
    auto t = Clock::now();
    while (msSince(t) < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    sim.reset();
    // The same bound as the GUI-free transfers' (PtyTransferEnd, LinkController).
    t = Clock::now();
    while (dlg->connected() && msSince(t) < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(dlg->connected());
    EXPECT_EQ(button(CCommDlg::IdConnect)->text(), "Connect");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->imageReceived());
    EXPECT_TRUE(dlg->verifyText().startsWith("The line to the receiver went away during the "))
        << dlg->verifyText().toStdString();
    EXPECT_EQ(dlg->verifyText(), dlg->resultText());
}

// A receiver that does not answer: the dialog counts the seconds, asks after a longer
// silence, keeps waiting when told to and ends the transfer as a failure when told to stop.
TEST_F(CommDlgTest, SilentReceiverIsCountedAndAskedAbout)
{
    int master = -1;
    int slave = -1;
    termios raw {};
    cfmakeraw(&raw);
    char name[128] = {};
    ASSERT_EQ(openpty(&master, &slave, name, &raw, nullptr), 0);
    makeDialog({ 100, 100 });
    dlg->setPatience(300, 1500);
    connectTo(name);
    QStringList asked;
    QString waiting;
    test::ModalScript script;
    script
        .then([&](QWidget* w) {
            waiting = dlg->verifyText();
            asked << qobject_cast<QMessageBox*>(w)->text();
            test::ModalScript::clickButton(w, "keepWaiting");
        })
        .then([&](QWidget* w) {
            asked << qobject_cast<QMessageBox*>(w)->text();
            test::ModalScript::clickButton(w, "stop");
        });
    button(CCommDlg::IdDownload)->click();
    const auto t = Clock::now();
    while (dlg->connected() && msSince(t) < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(dlg->connected());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "The receiver has not answered for 1 seconds. Keep waiting, or stop the transfer?");
    EXPECT_EQ(waiting, "Waiting for the receiver... 1 s");
    EXPECT_EQ(dlg->resultText(), "The receiver did not answer; nothing was transferred and the open database was not changed.");
    EXPECT_EQ(dlg->verifyText(), dlg->resultText());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->imageReceived());
    close(slave);
    close(master);
}

} // namespace
} // namespace quillon

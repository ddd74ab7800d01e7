// The main window on the full sample in each shipped language: at 1024x600 every box and
// label of the filter bar, the choosers, the favourite count and every list's columns show
// their whole text; Escape in the filter text clears the text, then the whole filter; and a
// list cell too narrow for its text shows it whole in a tooltip.
#include "AppTestSupport.h"

#include "CLineupView.h"
#include "CMainFrame.h"
#include "FilterBar.h"
#include "Languages.h"
#include "ListId.h"
#include "ListTable.h"
#include "SampleDb.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace quillon::test {
namespace {

// The shipped translations while it lives; English again after.
struct ShippedLanguage {
    explicit ShippedLanguage(const QString& code)
    {
        setTranslationsFolder(QStringLiteral(QUILLON_QM_DIR));
        EXPECT_TRUE(installLanguage(code)) << code.toStdString();
    }
    ~ShippedLanguage()
    {
        installLanguage(QStringLiteral("en"));
        setTranslationsFolder({});
    }
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;
};

// The editor on the full sample, its window made size by the user.
struct FullSampleWindow {
    explicit FullSampleWindow(QSize size)
    {
        clearSettings();
        const QString path = tempDir() + QStringLiteral("/full.cdb");
        writeFile(path, dbFile(sample::image(sample::Kind::Full)));
        app = std::make_unique<CLineupApp>(std::make_unique<ScriptedUi>());
        started = app->initInstance(path);
        if (!started)
            return;
        frame()->showNormal();
        frame()->resize(size);
        started = QTest::qWaitForWindowExposed(frame());
        QApplication::processEvents();
    }
    CMainFrame* frame() const { return app->mainFrame(); }
    CLineupView& view() const { return *static_cast<CLineupView*>(app->view()); }

    std::unique_ptr<CLineupApp> app;
    bool started = false;
};

// Where a line edit shows its text: inside its frame, its margins and the buttons inside it.
int lineEditRoom(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
    room -= box->textMargins().left() + box->textMargins().right() + 4; // the edit's own margin each side
    for (const QToolButton* button : box->findChildren<QToolButton*>()) {
        if (button->isVisibleTo(box))
            room -= button->width() + 4;
    }
    return room;
}

// Fails, naming the widget, on a visible control of the filter bar or a chooser that cuts
// its text.
void expectWholeText(const QWidget* w)
{
    const QFontMetrics metrics = w->fontMetrics();
    const std::string name = w->objectName().toStdString();
    if (const auto* box = qobject_cast<const QComboBox*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(box->currentText()), FilterBar::choiceTextRect(box).width())
            << name << ": " << box->currentText().toStdString();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(edit->placeholderText()), lineEditRoom(edit))
            << name << ": " << edit->placeholderText().toStdString();
    } else if (const auto* button = qobject_cast<const QToolButton*>(w)) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << ": " << button->text().toStdString();
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << name << ": " << label->text().toStdString();
    }
}

TEST(WindowFit, EveryTextOfTheFilterBarChoosersAndListsIsWholeAt1024x600)
{
    for (const Language& language : languages()) {
        const QString code = QString::fromLatin1(language.code);
        SCOPED_TRACE(language.code);
        const ShippedLanguage scope(code);
        const FullSampleWindow window(QSize(1024, 600));
        ASSERT_TRUE(window.started);
        ASSERT_EQ(window.frame()->size(), QSize(1024, 600));
        CLineupView& view = window.view();
        FilterBar* bar = view.filterBar();

        // The bar lies inside the window, and its boxes inside the bar.
        EXPECT_TRUE(view.rect().contains(bar->geometry()));
        std::vector<const QWidget*> controls;
        for (const QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            EXPECT_TRUE(bar->rect().contains(w->geometry())) << w->objectName().toStdString();
            controls.push_back(w);
        }
        EXPECT_EQ(controls.size(), 7u);
        controls.push_back(view.channelSelector());
        controls.push_back(view.favChooser());
        controls.push_back(view.favCountLabel());
        for (const QWidget* w : controls)
            expectWholeText(w);

        // The favourite count keeps off the window's edge, on the left in a language read
        // right to left.
        const QRect count = view.favCountLabel()->geometry();
        if (view.isRightToLeft())
            EXPECT_GT(count.left(), 0);
        else
            EXPECT_LT(count.right() + 1, view.width());

        // Every list shows its columns without a sideways scroll bar, each header whole.
        for (ListId list : { ListId::Satellites, ListId::Transponders, ListId::Channels, ListId::Favourites }) {
            SCOPED_TRACE(static_cast<int>(list));
            const QTableView* table = view.list(list);
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
            const QHeaderView* header = table->horizontalHeader();
            for (int c = 0; c < header->count(); ++c) {
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                    << table->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            }
        }
    }
}

TEST(FilterBarKeys, EscapeClearsTheTextThenTheWholeFilter)
{
    FullSampleWindow window(QSize(1280, 800));
    ASSERT_TRUE(window.started);
    window.frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.frame()));
    CLineupView& view = window.view();
    FilterBar* bar = view.filterBar();
    QLineEdit* text = bar->textBox();
    auto* shown = window.frame()->statusBar()->findChild<QLabel*>(QStringLiteral("shownPane"));
    ASSERT_NE(shown, nullptr);
    const int total = view.list(ListId::Channels)->model()->rowCount();

    // Scrambled channels only, and a text no name holds.
    QTest::keyClick(bar->scrambledChoice(), Qt::Key_Down);
    ASSERT_EQ(bar->scrambledChoice()->currentIndex(), 1);
    const int scrambled = view.list(ListId::Channels)->model()->rowCount();
    ASSERT_LT(scrambled, total);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("no such name"));
    EXPECT_EQ(shown->text(), QStringLiteral("shown 0 of %1").arg(total));

    // The first Escape takes the text and leaves the choice.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(bar->scrambledChoice()->currentIndex(), 1);
    EXPECT_EQ(shown->text(), QStringLiteral("shown %1 of %2").arg(scrambled).arg(total));
    // The second, on the empty text, the whole filter.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_EQ(bar->scrambledChoice()->currentIndex(), 0);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(view.list(ListId::Channels)->model()->rowCount(), total);
    EXPECT_EQ(QApplication::focusWidget(), text);
}

TEST(ListCells, ATextCutWithAnEllipsisShowsWholeInATooltip)
{
    FullSampleWindow window(QSize(1280, 800));
    ASSERT_TRUE(window.started);
    auto* table = static_cast<ListTable*>(window.view().list(ListId::Channels));
    // The name column too narrow for any name, the satellite column wide enough for all.
    std::vector<int> widths;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        widths.push_back(c == 1 ? 20 : 150);
    table->setUserColumnWidths(widths);
    // The whole text first: a tooltip, once shown, takes its time to go.
    const auto tooltipAt = [table](int column) {
        const QRect cell = table->visualRect(table->model()->index(0, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(8), QString());
    EXPECT_EQ(tooltipAt(1), table->model()->index(0, 1).data().toString());
    QToolTip::hideText();
}

} // namespace
} // namespace quillon::test

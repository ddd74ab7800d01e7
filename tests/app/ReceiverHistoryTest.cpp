// The receiver's history in the editor: transfers kept (and a warning, not a failure, when
// they cannot be), File > Receiver History... with its actions, the question before an
// upload that would empty most of a list, and the offer to restore the lists after a
// download.
#include "AppTestSupport.h"

#include "CLineupDoc.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "ChannelSort.h"
#include "CommandIds.h"
#include "CompareWindow.h"
#include "EditorTables.h"
#include "ModalScript.h"
#include "ReceiverHistory.h"
#include "ReceiverHistoryWindow.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numeric>

namespace quillon::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Button = ReceiverHistoryWindow::Button;

Bytes imageOf(const EditorTables& t)
{
    Bytes image(kImageSize);
    t.rebuildImage(image.data());
    return image;
}

// The demo database with both channel lists reversed.
Bytes reversedDemo()
{
    auto t = loadSample(sample::Kind::Demo);
    for (int list = 0; list < 2; ++list) {
        std::vector<int> rows(static_cast<std::size_t>(t->chList(list).count()));
        std::iota(rows.begin(), rows.end(), 0);
        applyRowOrder(*t, list, rows, std::vector<int>(rows.rbegin(), rows.rend()));
    }
    return imageOf(*t);
}

class ReceiverHistoryTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(t.app->initInstance());
        path = tempDir() + "/demo.cdb";
        writeFile(path, dbFile(sample::image(sample::Kind::Demo)));
        ASSERT_TRUE(t.app->openDocumentFile(path));
    }
    CLineupView& view() const { return *static_cast<CLineupView*>(t.app->view()); }
    ScriptedUi& ui() const { return static_cast<ScriptedUi&>(t.app->ui()); }
    void trigger(int id) const { t.app->mainFrame()->action(id)->trigger(); }
    std::vector<int> records(int list) const
    {
        const EditorTables& tables = view().core().tables();
        std::vector<int> out;
        for (int p = 0; p < tables.chList(list).count(); ++p)
            out.push_back(static_cast<int>(tables.chList(list).entry(p)));
        return out;
    }
    static ReceiverHistory history() { return ReceiverHistory(historyFolder()); }
    static void keep(std::int64_t time, SnapshotDirection direction, const Bytes& image, int tv = 0, int radio = 0)
    {
        SnapshotFacts f;
        f.time = time;
        f.direction = direction;
        f.port = "/dev/ttyUSB0";
        f.tvCount = tv;
        f.radioCount = radio;
        std::string error;
        ASSERT_TRUE(history().keep(f, image, &error)) << error;
    }

    struct EditorApp {
        EditorApp()
        {
            clearSettings();
            app = std::make_unique<CLineupApp>(std::make_unique<ScriptedUi>());
        }
        std::unique_ptr<CLineupApp> app;
    } t;
    QString path;
};

// A completed transfer is kept as the file a save writes, with its facts; a history that
// cannot be written leaves a warning for after the transfer and nothing else.
TEST_F(ReceiverHistoryTest, TransfersAreKeptAndAFailureOnlyWarns)
{
    const Bytes demo = sample::image(sample::Kind::Demo);
    t.app->keepTransfer(SnapshotDirection::Download, demo, "COM2", true);
    const std::vector<Snapshot> kept = history().list();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].facts.port, "COM2");
    EXPECT_TRUE(kept[0].facts.verified);
    EXPECT_EQ(kept[0].facts.tvCount, static_cast<int>(records(0).size()));
    EXPECT_EQ(readFile(QFile::decodeName(kept[0].databasePath.c_str())), normalized(demo));
    EXPECT_TRUE(t.app->historyWarning().isEmpty());

    const QByteArray folder = qgetenv("QUILLON_HISTORY_DIR");
    const QString blocked = tempDir() + "/file";
    writeFile(blocked, "not a folder");
    qputenv("QUILLON_HISTORY_DIR", QFile::encodeName(blocked + "/history"));
    t.app->keepTransfer(SnapshotDirection::Upload, demo, "COM2", false);
    qputenv("QUILLON_HISTORY_DIR", folder);
    EXPECT_TRUE(
        t.app->historyWarning().startsWith("The transfer succeeded, but the receiver's history could not be kept: " + blocked))
        << t.app->historyWarning().toStdString();
    EXPECT_TRUE(ui().messages.isEmpty()) << "shown once the connection dialog has closed";
}

TEST_F(ReceiverHistoryTest, TheWindowListsTheSnapshotsAndActsOnTheSelectedOne)
{
    keep(1'700'000'000, SnapshotDirection::Upload, sample::image(sample::Kind::Demo), 20, 6);
    keep(1'700'000'100, SnapshotDirection::Download, reversedDemo(), 20, 6);
    trigger(cmd::FileReceiverHistory);
    auto* window = t.app->mainFrame()->findChild<ReceiverHistoryWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTreeWidget& tree = *window->tree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(1), "Download") << "newest first";
    EXPECT_EQ(tree.topLevelItem(1)->text(1), "Upload");
    EXPECT_EQ(tree.topLevelItem(0)->text(2), "/dev/ttyUSB0");
    EXPECT_EQ(tree.topLevelItem(0)->text(3), "20");
    EXPECT_EQ(tree.topLevelItem(0)->text(4), "6");
    EXPECT_EQ(tree.topLevelItem(0)->text(0), snapshotTimeText(1'700'000'100));
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));

    // Enter compares the selected snapshot with the open database.
    QTest::keyClick(&tree, Qt::Key_Return);
    auto* compare = view().findChild<CompareWindow*>();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->windowTitle(), "Compare With the download of " + snapshotTimeText(1'700'000'100));
    EXPECT_FALSE(compare->diff().items().empty());

    // Restore previews the snapshot's lists, then takes its order as one undo step.
    const std::vector<int> tv = records(0);
    {
        ModalScript script;
        script.then([](QWidget* w) { ModalScript::clickButton(w, "apply"); });
        window->button(Button::Restore)->click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(records(0), std::vector<int>(tv.rbegin(), tv.rend()));
    trigger(cmd::EditUndo);
    EXPECT_EQ(records(0), tv);

    // Export writes the snapshot's file; Keep pins it and shows so.
    const QString exported = tempDir() + "/exported.cdb";
    ui().savePaths.push_back(exported);
    window->button(Button::Export)->click();
    EXPECT_EQ(readFile(exported), readFile(QFile::decodeName(history().list()[0].databasePath.c_str())));
    window->button(Button::Keep)->click();
    EXPECT_TRUE(history().list()[0].facts.pinned);
    EXPECT_EQ(tree.topLevelItem(0)->text(6), "Kept");
    EXPECT_TRUE(window->button(Button::Keep)->isChecked());

    // Open asks about unsaved changes first; Cancel keeps the document, No opens the snapshot.
    t.app->document()->setModifiedFlag(true);
    window->button(Button::Open)->click();
    EXPECT_EQ(records(0), tv);
    ui().answers.push_back(DocumentUi::Answer::No);
    window->button(Button::Open)->click();
    EXPECT_EQ(ui().prompts.size(), 2);
    EXPECT_EQ(records(0), std::vector<int>(tv.rbegin(), tv.rend()));
    EXPECT_TRUE(t.app->document()->pathName().isEmpty()) << "a save never writes into the history";
    EXPECT_TRUE(t.app->document()->isModified());

    // Del asks, then deletes; No keeps it.
    tree.setCurrentItem(tree.topLevelItem(1));
    ui().answers.push_back(DocumentUi::Answer::No);
    QTest::keyClick(&tree, Qt::Key_Delete);
    EXPECT_EQ(history().list().size(), 2u);
    ui().answers.push_back(DocumentUi::Answer::Yes);
    window->button(Button::Delete)->click();
    EXPECT_EQ(ui().prompts.back(), "Delete the upload of " + snapshotTimeText(1'700'000'000) + " from the receiver's history?");
    ASSERT_EQ(history().list().size(), 1u);
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join('\n').toStdString();
}

// Before an upload that would send less than half of either list the receiver held at its
// latest download, the editor asks with both counts.
TEST_F(ReceiverHistoryTest, UploadOfFarFewerChannelsAsksFirst)
{
    EXPECT_TRUE(t.app->confirmShrinkingUpload()) << "no download in the history";
    const int tv = static_cast<int>(records(0).size());
    const int radio = static_cast<int>(records(1).size());
    struct Case {
        int heldTv, heldRadio;
        bool asks;
    };
    const Case cases[] = { { 2 * tv, 2 * radio, false }, { 2 * tv + 1, radio, true }, { tv, 2 * radio + 1, true } };
    std::int64_t time = 1'700'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldTv);
        keep(time++, SnapshotDirection::Download, sample::image(sample::Kind::Demo), c.heldTv, c.heldRadio);
        ui().prompts.clear();
        ui().answers.push_back(DocumentUi::Answer::No);
        EXPECT_EQ(t.app->confirmShrinkingUpload(), !c.asks);
        ui().answers.clear();
        if (!c.asks)
            continue;
        EXPECT_EQ(ui().prompts,
            QStringList { QString("At its latest download the receiver held %1 TV and %2 radio channels; this upload sends %3 "
                                  "TV and %4 radio channels and replaces them. Upload anyway?")
                              .arg(c.heldTv)
                              .arg(c.heldRadio)
                              .arg(tv)
                              .arg(radio) });
    }
}

// A download whose lists are in another order than the latest upload's offers to restore
// them from it; one in the same order does not.
TEST_F(ReceiverHistoryTest, DownloadInAnotherOrderOffersTheLatestUpload)
{
    const std::vector<int> tv = records(0);
    keep(1'700'000'000, SnapshotDirection::Upload, reversedDemo());
    keep(1'700'000'100, SnapshotDirection::Upload, sample::image(sample::Kind::Demo));
    const Bytes received = reversedDemo();

    ui().answers = { DocumentUi::Answer::No, DocumentUi::Answer::Yes };
    {
        ModalScript script;
        script.then([](QWidget* w) { ModalScript::clickButton(w, "apply"); });
        t.app->applyDownloadedImage(received);
        EXPECT_TRUE(script.done()) << "Yes opens the restore's preview";
    }
    ASSERT_EQ(ui().prompts.size(), 2);
    EXPECT_EQ(ui().prompts[1], "Restore your lists from the upload of " + snapshotTimeText(1'700'000'100) + "?");
    EXPECT_EQ(records(0), tv) << "the latest upload's order";

    ui().prompts.clear();
    ui().answers = { DocumentUi::Answer::No };
    t.app->applyDownloadedImage(sample::image(sample::Kind::Demo));
    EXPECT_EQ(ui().prompts.size(), 1) << "the same order: no offer";
}

} // namespace
} // namespace quillon::test

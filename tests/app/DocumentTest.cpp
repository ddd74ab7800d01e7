// The document lifecycle: New, Open, Save, Save As, the save prompt, recent files and
// dropped files, driven through the frame's commands with a scripted UI.
#include "AppTestSupport.h"

#include "CLineupDoc.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DocumentView.h"
#include "ModalScript.h"
#include "PlaceholderView.h"
#include "QtDocumentUi.h"
#include "RecentFileList.h"
#include "SampleDb.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace quillon::test {
namespace {

using Answer = DocumentUi::Answer;

// Fixture for the document tests. gtest builds a new object for each test, so a test starts with
// its own application, scripted UI and folder. A typical test fills the queues of t.ui, fires a
// command through the frame, then compares the view's summary, the document's state, the recorded
// messages and the bytes on disk.
class DocumentTest : public ::testing::Test {
protected:
    // initInstance runs here and not in a constructor because ASSERT_ macros return from the
    // enclosing function, which a constructor does not allow. A fatal failure in SetUp also makes
    // gtest skip the test body, so no test runs on an application that failed to start.
    void SetUp() override
    {
        dir = tempDir();
        ASSERT_TRUE(t.app->initInstance());
    }
    CLineupDoc* doc() const { return t.app->document(); }
    CMainFrame* frame() const { return t.app->mainFrame(); }
    // The cast is unchecked. It holds because TestApp builds the application on the placeholder
    // view; with another view class behind it the call would be undefined.
    QString summary() const { return static_cast<PlaceholderView*>(t.app->view())->summary(); }
    // Only joins the path; nothing is created, so tests can also name files that must not exist
    // yet.
    QString file(const char* name) const { return dir + '/' + name; }
    // Puts the tagged file on disk and returns its path without opening it. Tests pass the path on
    // to openDocumentFile or queue it as a dialog answer.
    QString writeSample(const char* name, sample::Kind kind = sample::Kind::Demo) const
    {
        writeFile(file(name), dbFile(sample::image(kind)));
        return file(name);
    }
    // Runs the command's handler before returning, so the next line can check the effect. Qt
    // ignores a trigger on an action that was explicitly disabled, hence a command that seems to
    // do nothing may simply be disabled.
    void trigger(int id) const { frame()->action(id)->trigger(); }
    // Reads the stored settings instead of asking the application for its list, which also covers
    // the writing of the keys. QSettings objects for the same location in one process see each
    // other's changes at once, so no sync is needed first.
    QStringList recentSettings() const
    {
        QSettings s("Local AppWizard-Generated Applications", "Quillon");
        s.beginGroup("Recent File List");
        QStringList out;
        // Keys count from File1. A missing key reads as an empty string, so the result has four
        // entries however short the list is: after opening a, b and c it is c, b, a and an empty
        // one.
        for (int n = 1; n <= 4; ++n)
            out << s.value(QStringLiteral("File%1").arg(n)).toString();
        return out;
    }

    // Constructed with the fixture, before SetUp runs. t.ui points into t.app, so it is valid just
    // as long as the application lives.
    TestApp t;
    QString dir;
};

// The view's text for a document without entries, as after New. Tests compare with it to tell an
// emptied document from a loaded one.
const QString kEmpty = "0 satellites, 0 transponders, 0 TV channels, 0 radio channels";

TEST_F(DocumentTest, OpenThenSaveWritesTheNormalizedImage)
{
    const std::vector<std::uint8_t> image = sample::image(sample::Kind::Full);
    writeFile(file("full.cdb"), dbFile(image));
    t.ui->openPaths = { file("full.cdb") };
    trigger(cmd::FileOpen);
    EXPECT_EQ(summary(), "128 satellites, 4000 transponders, 5600 TV channels, 1200 radio channels");

    // The scripted answer is consumed by the first Save As. The later plain Save finds the queue
    // empty, which counts as Cancel, so it passes only if it writes to the known path without
    // asking.
    t.ui->savePaths = { file("copy.cdb") };
    trigger(cmd::FileSaveAs);
    EXPECT_EQ(t.ui->proposedNames, QStringList({ file("full.cdb") }));
    // The copy is compared with the normalized image, not with the input bytes: Open decodes the
    // tables and Save builds the image anew from them.
    EXPECT_EQ(readFile(file("copy.cdb")), normalized(image));
    EXPECT_EQ(frame()->windowTitle(), "Quillon Tools V2.1  - copy.cdb");
    // Save As leaves the previous file untouched.
    EXPECT_EQ(readFile(file("full.cdb")), dbFile(image));

    // Set by hand so that the check after Save proves that Save clears the flag; after Save As
    // alone it could already be clear.
    doc()->setModifiedFlag(true);
    trigger(cmd::FileSave);
    EXPECT_FALSE(doc()->isModified());
    EXPECT_EQ(readFile(file("copy.cdb")), normalized(image));
    EXPECT_TRUE(t.ui->messages.isEmpty());
}

TEST_F(DocumentTest, SerialTransferButtonOpensTheConnectionDialog)
{
    QAction* button = frame()->action(cmd::SerialTransfer);
    ASSERT_TRUE(button->isEnabled());
    QString caption;
    // trigger() blocks in the dialog's own event loop, so the code that closes the dialog must be
    // queued beforehand. The zero timer fires inside that loop, when the dialog is the active
    // modal widget. Other tests here that use real dialogs work the same way.
    QTimer::singleShot(0, [&caption] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            caption = dlg->windowTitle();
            // Ends the dialog's event loop as Cancel would. Without it button->trigger() would
            // never return.
            dlg->reject();
        }
    });
    button->trigger();
    EXPECT_EQ(caption, "Serial Connection");
    EXPECT_FALSE(doc()->isModified()) << "closing the dialog without a transfer changes nothing";
}

TEST_F(DocumentTest, DownloadedDatabaseReplacesTheTablesAndMarksTheDocument)
{
    const QString path = writeSample("demo.cdb");
    ASSERT_TRUE(t.app->openDocumentFile(path));
    const std::vector<std::uint8_t> received = sample::image(sample::Kind::Full);
    // Takes the bare image without the four-byte tag that dbFile puts in front of it in a file.
    t.app->applyDownloadedImage(received);
    EXPECT_EQ(summary(), "128 satellites, 4000 transponders, 5600 TV channels, 1200 radio channels");
    EXPECT_TRUE(doc()->isModified());
    EXPECT_EQ(doc()->pathName(), path) << "the document keeps its name until the user saves";
    // No save path is scripted, so the data reaches the file only if the document still knows its
    // path after the download.
    trigger(cmd::FileSave);
    EXPECT_EQ(readFile(path), normalized(received));
}

TEST_F(DocumentTest, SaveOfANewDocumentAsksForANameWithTheDefaultExtension)
{
    t.ui->savePaths = { file("new.cdb") };
    trigger(cmd::FileSave);
    EXPECT_EQ(t.ui->proposedNames, QStringList({ "Untitled.cdb" }));
    const QByteArray written = readFile(file("new.cdb"));
    // 720900 is the 4-byte tag plus an image of 720896 bytes. A new document is written at full
    // size although it holds no channels.
    EXPECT_EQ(written.size(), 720900);
    EXPECT_EQ(written, normalized(sample::image(sample::Kind::Erased)));
    EXPECT_EQ(doc()->pathName(), file("new.cdb"));

    // Cancelling Save As changes nothing.
    t.ui->savePaths = { QString() };
    // With the flag set, a Save As that wrote the file despite the cancelled dialog would show up
    // as a cleared flag.
    doc()->setModifiedFlag(true);
    trigger(cmd::FileSaveAs);
    EXPECT_TRUE(doc()->isModified());
    EXPECT_EQ(doc()->pathName(), file("new.cdb"));
}

TEST_F(DocumentTest, FilesThatAreNotADatabaseAreRefusedAndTheDocumentStaysAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message; // %1: the path
    };
    // dbFile's first four bytes, the tag, are cut off so that the cases can put another tag before
    // an otherwise complete image. The first two cases therefore differ from a valid file in the
    // tag alone, and the last two are too short to hold one.
    const QByteArray image = dbFile(sample::image(sample::Kind::Demo)).mid(4);
    const Case cases[] = {
        { "old.cdb", "KMPW" + image, "NO SUPPORT FOR OLD DataBase" },
        { "other.cdb", "ABCD" + image, "'%1' is not a channel database." },
        { "short.cdb", "QL", "'%1' is not a channel database." },
        { "empty.cdb", "", "'%1' is not a channel database." },
    };
    const QString demo = writeSample("demo.cdb", sample::Kind::Sparse);
    ASSERT_TRUE(t.app->openDocumentFile(demo));
    const QString loaded = summary();
    // Guards the comparisons below: if the loaded summary were the empty one, a refusal that wiped
    // the document would go unnoticed.
    ASSERT_NE(loaded, kEmpty);
    const QStringList recent = recentSettings();
    // Both states are tried because a refusal must neither set the modified flag nor clear it.
    for (const bool modified : { false, true }) {
        doc()->setModifiedFlag(modified);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            writeFile(file(c.name), c.bytes);
            t.ui->messages.clear();
            // Replaces whatever the case before left in the queue. An empty queue would answer
            // Cancel, and a save prompt answered that way could end the open before the refusal
            // under test.
            t.ui->answers = { Answer::No };
            EXPECT_FALSE(t.app->openDocumentFile(file(c.name)));
            // The first message has no %1; arg() then logs a warning and returns the text
            // unchanged, so one expression serves all the cases.
            EXPECT_EQ(t.ui->messages, QStringList({ QString::fromLatin1(c.message).arg(file(c.name)) }));
            EXPECT_EQ(summary(), loaded);
            EXPECT_EQ(doc()->pathName(), demo);
            EXPECT_EQ(frame()->windowTitle(), QString("Quillon Tools V2.1  - demo.cdb") + (modified ? "*" : ""));
            EXPECT_EQ(doc()->isModified(), modified);
            EXPECT_EQ(recentSettings(), recent);
            // The file is in the recent list no more than it was, and a later Save goes to
            // the document's own file, never to the refused one.
            EXPECT_EQ(readFile(file(c.name)), c.bytes);
        }
    }
    // After eight refused opens (four files, with the flag clear and then set) Save must still
    // write the first document's tables to its own path.
    trigger(cmd::FileSave);
    EXPECT_EQ(readFile(demo), normalized(sample::image(sample::Kind::Sparse)));
}

// A flipped bit in a list's count hides channels; opening says so once, for each list.
TEST_F(DocumentTest, DamagedCountsAreNamedOnceWhenOpened)
{
    writeSample("wrecked.cdb", sample::Kind::Wrecked);
    t.ui->messages.clear();
    ASSERT_TRUE(t.app->openDocumentFile(file("wrecked.cdb")));
    // Exactly one box is expected, with a line for each damaged list joined by a newline. Two
    // separate boxes would fail the comparison.
    EXPECT_EQ(t.ui->messages,
        QStringList({ "The TV channel list's count is damaged; Channel > Check Database can recover 5600 channels.\n"
                      "The radio channel list's count is damaged; Channel > Check Database can recover 16 channels." }));
    // The counter-case: a file with intact counts opens without a message, so the warning above is
    // tied to the damage.
    writeSample("full.cdb", sample::Kind::Full);
    t.ui->messages.clear();
    ASSERT_TRUE(t.app->openDocumentFile(file("full.cdb")));
    EXPECT_TRUE(t.ui->messages.isEmpty());
}

// The file given at start is read before the window shows; its warning waits for the window.
TEST_F(DocumentTest, DamagedCountsOfTheFileOpenedAtStartAreNamedOverTheShownWindow)
{
    writeSample("wrecked.cdb", sample::Kind::Wrecked);
    // A second application beside the fixture's own, because the file has to be passed to
    // initInstance, which SetUp has already called for t without one.
    TestApp started;
    ASSERT_TRUE(started.app->initInstance(file("wrecked.cdb")));
    EXPECT_TRUE(started.app->mainFrame()->isVisible());
    // No message may have been recorded when initInstance returns. It arrives from the event loop,
    // which the wait below keeps running until the text is there or the time runs out.
    EXPECT_TRUE(started.ui->messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.ui->messages.isEmpty(); }));
    EXPECT_EQ(started.ui->messages.size(), 1);
    EXPECT_TRUE(started.ui->messages.front().startsWith("The TV channel list's count is damaged"));
}

TEST_F(DocumentTest, ShortDatabaseOpensOverAnErasedImageWithOneWarning)
{
    const QByteArray whole = dbFile(sample::image(sample::Kind::Demo));
    // The full database is opened first so that the buffer has held other data. If opening the
    // short file reused it without erasing, old bytes would end up in the missing tail.
    writeSample("full.cdb", sample::Kind::Full);
    ASSERT_TRUE(t.app->openDocumentFile(file("full.cdb")));
    const QByteArray cut = whole.left(whole.size() - 1000);
    writeFile(file("cut.cdb"), cut);
    t.ui->messages.clear();
    EXPECT_TRUE(t.app->openDocumentFile(file("cut.cdb")));
    // The number in the text is the count of missing bytes, here the 1000 that were cut off, and
    // not the length of the file.
    EXPECT_EQ(t.ui->messages,
        QStringList({ "'" + file("cut.cdb")
            + "' is shorter than a channel database: the last 1000 bytes are missing and read as erased." }));
    EXPECT_EQ(doc()->pathName(), file("cut.cdb"));
    EXPECT_FALSE(doc()->isModified());
    // The missing tail is erased, never left over from the database open before.
    trigger(cmd::FileSave);
    // Builds the expected image by hand: drop the tag, then overwrite the last 1000 bytes with
    // 0xFF, the erased value. normalized() takes an image without the tag, so mid(4) must come
    // first.
    QByteArray expected = whole.mid(4);
    expected.replace(expected.size() - 1000, 1000, QByteArray(1000, '\xFF'));
    std::vector<std::uint8_t> bytes(expected.begin(), expected.end());
    EXPECT_EQ(readFile(file("cut.cdb")), normalized(bytes));
}

TEST_F(DocumentTest, RefusalsAreCaptionedWithTheApplicationTitle)
{
    // The real message box, closed from the event loop.
    clearSettings();
    // Built without the scripted UI, so its questions and refusals come up as real message boxes.
    // The fixture's own application stays idle meanwhile.
    CLineupApp app;
    ASSERT_TRUE(app.initInstance());
    // Tag and zeros make 104 bytes, far short of a database, yet the message for old files is
    // expected: the tag decides before the length does.
    writeFile(file("old.cdb"), QByteArray("KMPW") + QByteArray(100, '\0'));
    writeFile(file("text.cdb"), QByteArray("hello"));
    const QStringList texts = { "NO SUPPORT FOR OLD DataBase", "'" + file("text.cdb") + "' is not a channel database." };
    const QStringList paths = { file("old.cdb"), file("text.cdb") };
    for (int i = 0; i < 2; ++i) {
        QString caption, text;
        // Queued anew for each file, since a single-shot timer fires once. An ASSERT in the lambda
        // leaves just the lambda, not the test.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            // Closes the box, which lets openDocumentFile return its result.
            box->accept();
        });
        EXPECT_FALSE(app.openDocumentFile(paths[i]));
        EXPECT_EQ(caption, "Quillon");
        EXPECT_EQ(text, texts[i]);
        EXPECT_EQ(app.document()->title(), "Untitled");
    }
}

TEST_F(DocumentTest, RealSavePromptOffersYesNoAndCancel)
{
    clearSettings();
    CLineupApp app;
    ASSERT_TRUE(app.initInstance());
    app.document()->setModifiedFlag(true);
    QString caption, text;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        // Clicks the real button, so the mapping from button to answer is tested too.
        box->button(QMessageBox::Cancel)->click();
    });
    // close() returns false when the window refuses its close event, which is how Cancel keeps the
    // window open.
    EXPECT_FALSE(app.mainFrame()->close());
    EXPECT_EQ(caption, "Quillon");
    EXPECT_EQ(text, "Save changes to Untitled?");
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(app.mainFrame()->isVisible());
    EXPECT_TRUE(app.document()->isModified());
    // With the flag left set, another close would bring up the prompt again with no timer queued
    // to answer it.
    app.document()->setModifiedFlag(false);
}

TEST_F(DocumentTest, UnreadableFileLeavesTheDocumentAsItWas)
{
    const QString demo = writeSample("demo.cdb");
    ASSERT_TRUE(t.app->openDocumentFile(demo));
    const QString before = summary();
    // The flag is set to show that a failed read leaves it alone, along with the tables and the
    // path.
    doc()->setModifiedFlag(true);
    QDir().mkdir(file("folder.cdb")); // reading a folder fails
    // A FIFO without a writer would block the editor for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("fifo.cdb")).constData(), 0644), 0);

    for (const char* name : { "folder.cdb", "fifo.cdb" }) {
        SCOPED_TRACE(name);
        t.ui->messages.clear();
        t.ui->answers = { Answer::No };
        // For the FIFO the call has to return at all. If the open waited for a writer, the test
        // would hang here instead of failing a check.
        EXPECT_FALSE(t.app->openDocumentFile(file(name)));
        ASSERT_EQ(t.ui->messages.size(), 1);
        EXPECT_TRUE(t.ui->messages.first().startsWith("Failed to open document."));
        EXPECT_EQ(summary(), before);
        EXPECT_EQ(doc()->pathName(), demo);
        EXPECT_TRUE(doc()->isModified());
    }
}

// Runs f with writes beyond limit bytes failing, as on a full disk.
template <class F> void withFileSizeLimit(rlim_t limit, F f)
{
    // The old limits are kept for restoring. The limit belongs to the whole process, so it must be
    // in force no longer than f runs.
    rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process when a write passes the limit. With the signal ignored,
    // the write fails with an error that the save code can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard one stays, so an ordinary process may raise the
    // soft limit again afterwards.
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // f has to return normally, as the restoring lines below run only then. An ASSERT that fails
    // in a lambda passed as f merely returns from it and does no harm to this.
    f();
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Restored after the limit, so at no moment are the small limit and the default,
    // process-ending action in force together.
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(DocumentTest, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    const QString demo = writeSample("demo.cdb", sample::Kind::Sparse);
    ASSERT_TRUE(t.app->openDocumentFile(demo));
    ASSERT_TRUE(doc()->doFileSave()); // keeps the backup, so the save below writes only the file
    const QByteArray old = readFile(demo);
    doc()->setModifiedFlag(true);

    // 4096 bytes is far below the size of a database file, so the write breaks off part way and
    // the old file must survive it.
    withFileSizeLimit(4096, [&] { EXPECT_FALSE(doc()->doFileSave()); });
    ASSERT_EQ(t.ui->messages.size(), 1);
    EXPECT_TRUE(t.ui->messages.first().startsWith("Failed to save document.\n" + demo));
    EXPECT_TRUE(doc()->isModified());
    EXPECT_EQ(readFile(demo), old);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({ "demo.cdb", "demo.cdb.bak" })); // no temporary left

    // Save As into a folder that does not exist: the document keeps its name.
    t.ui->savePaths = { file("missing/x.cdb") };
    trigger(cmd::FileSaveAs);
    // The messages were not cleared, so the count of 2 is the failed save above plus this one.
    EXPECT_EQ(t.ui->messages.size(), 2);
    EXPECT_EQ(doc()->pathName(), demo);
    EXPECT_TRUE(doc()->isModified());
}

TEST_F(DocumentTest, FirstSaveOverTheFileKeepsItAsBackupUntilTheNextOpen)
{
    const QString path = writeSample("demo.cdb");
    const QString backup = path + ".bak";
    const QByteArray asOpened = readFile(path);
    ASSERT_TRUE(t.app->openDocumentFile(path));
    // The command depends on a backup made since the file was opened; it becomes available with
    // the first save below.
    EXPECT_FALSE(frame()->action(cmd::FileRevertToBackup)->isEnabled());

    // A download is the quickest way to give the document other contents. The two downloads and
    // saves use different samples, so a backup rewritten by the second save would hold the wrong
    // bytes.
    t.app->applyDownloadedImage(sample::image(sample::Kind::Full));
    trigger(cmd::FileSave);
    EXPECT_EQ(readFile(backup), asOpened);
    EXPECT_TRUE(frame()->action(cmd::FileRevertToBackup)->isEnabled());
    t.app->applyDownloadedImage(sample::image(sample::Kind::Sparse));
    trigger(cmd::FileSave);
    EXPECT_EQ(readFile(backup), asOpened) << "later saves leave the backup alone";

    // Opening the file again starts a new round: its next save keeps the file as it is now.
    const QByteArray reopened = readFile(path);
    ASSERT_TRUE(t.app->openDocumentFile(path));
    // The document is unmodified here, yet Save still writes and still makes the new round's
    // backup.
    trigger(cmd::FileSave);
    EXPECT_EQ(readFile(backup), reopened);

    // Save As over another existing file keeps that one too.
    const QString other = writeSample("other.cdb", sample::Kind::Full);
    const QByteArray otherBefore = readFile(other);
    t.ui->savePaths = { other };
    trigger(cmd::FileSaveAs);
    EXPECT_EQ(readFile(other + ".bak"), otherBefore);

    // A backup that cannot be written stops the save; the file stays as it was.
    const QString third = writeSample("third.cdb");
    const QByteArray thirdBefore = readFile(third);
    ASSERT_TRUE(t.app->openDocumentFile(third));
    doc()->setModifiedFlag(true);
    // Third.cdb has not been saved since it was opened, so the backup is written first and already
    // hits the limit. In the failed-save test above, an earlier save had made the backup, and the
    // limit hit the file itself.
    withFileSizeLimit(4096, [&] { EXPECT_FALSE(doc()->doFileSave()); });
    ASSERT_FALSE(t.ui->messages.isEmpty());
    EXPECT_TRUE(t.ui->messages.last().startsWith("Failed to save document.\nThe file it replaces could not be kept"))
        << t.ui->messages.last().toStdString();
    EXPECT_EQ(readFile(third), thirdBefore);
    // A partly written backup must not stay behind, as it could later be mistaken for a good one.
    EXPECT_FALSE(QFileInfo::exists(third + ".bak"));
    EXPECT_TRUE(doc()->isModified());
}

TEST_F(DocumentTest, RevertToBackupLoadsItAsAChangeOfTheDocument)
{
    const QString path = writeSample("demo.cdb");
    ASSERT_TRUE(t.app->openDocumentFile(path));
    const QString asOpened = summary();
    t.app->applyDownloadedImage(sample::image(sample::Kind::Full));
    trigger(cmd::FileSave);
    const QByteArray saved = readFile(path);

    trigger(cmd::FileRevertToBackup);
    EXPECT_EQ(summary(), asOpened);
    EXPECT_TRUE(doc()->isModified()) << "the backup is unsaved changes of the document";
    EXPECT_EQ(doc()->pathName(), path);
    EXPECT_EQ(readFile(path), saved) << "the file itself is untouched";

    // A backup that is no database is refused and changes nothing.
    writeFile(path + ".bak", QByteArray("not a database"));
    // Counts from whatever has been recorded so far, so the check below is for exactly one more
    // message.
    const int shown = t.ui->messages.size();
    trigger(cmd::FileRevertToBackup);
    EXPECT_EQ(t.ui->messages.size(), shown + 1);
    EXPECT_EQ(summary(), asOpened);

    // Otherwise New would ask to save, the empty script would answer Cancel, and New would not go
    // ahead.
    doc()->setModifiedFlag(false);
    trigger(cmd::FileNew);
    EXPECT_FALSE(frame()->action(cmd::FileRevertToBackup)->isEnabled());
}

TEST_F(DocumentTest, SaveFollowsLinksAndRefusesWhatItMustNotReplace)
{
    const QString demo = writeSample("demo.cdb", sample::Kind::Sparse);
    ASSERT_TRUE(t.app->openDocumentFile(demo));
    const QByteArray expected = normalized(sample::image(sample::Kind::Sparse));
    const QByteArray old = dbFile(sample::image(sample::Kind::Demo));

    // Through a link: the file it names is replaced, the link stays a link.
    writeFile(file("real.cdb"), old);
    // The link's target is relative and resolves against the link's folder, not the current
    // directory. Saving has to follow it the same way to reach real.cdb.
    ASSERT_TRUE(QFile::link("real.cdb", file("link.cdb")));
    t.ui->savePaths = { file("link.cdb") };
    trigger(cmd::FileSaveAs);
    EXPECT_TRUE(t.ui->messages.isEmpty());
    EXPECT_TRUE(QFileInfo(file("link.cdb")).isSymLink());
    EXPECT_EQ(readFile(file("real.cdb")), expected);

    // A read-only file and a FIFO are refused with a sentence of their own.
    writeFile(file("ro.cdb"), old);
    // Replacing a file by rename needs write permission on the folder and not on the file, so a
    // read-only file is protected only if Save checks for it.
    QFile::setPermissions(file("ro.cdb"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_EQ(::mkfifo(QFile::encodeName(file("fifo.cdb")).constData(), 0644), 0);
    const QStringList refused = { file("ro.cdb") + " is read-only.",
        file("fifo.cdb") + " is not a regular file (a device, FIFO or socket); nothing was written." };
    for (const char* name : { "ro.cdb", "fifo.cdb" }) {
        SCOPED_TRACE(name);
        doc()->setModifiedFlag(true);
        t.ui->messages.clear();
        t.ui->savePaths = { file(name) };
        trigger(cmd::FileSaveAs);
        ASSERT_EQ(t.ui->messages.size(), 1);
        EXPECT_TRUE(refused.contains(t.ui->messages.first())) << t.ui->messages.first().toStdString();
        EXPECT_TRUE(doc()->isModified());
        // The path is still the link's name from the last successful save; following the link
        // changes where the bytes go but not what the document is called.
        EXPECT_EQ(doc()->pathName(), file("link.cdb"));
    }
    EXPECT_EQ(readFile(file("ro.cdb")), old);
    EXPECT_TRUE(QFileInfo(file("fifo.cdb")).exists() && !QFileInfo(file("fifo.cdb")).isFile());
    // Nothing left over: the files, the FIFO, and the backup of the file the link points to.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 6);
    // The six entries counted above are demo, real, link, ro and fifo plus this backup. It is
    // named after the link but holds the old bytes of the link's target. QDir::System is what
    // makes the FIFO appear in the listing.
    EXPECT_EQ(readFile(file("link.cdb.bak")), old);
}

TEST_F(DocumentTest, SavePromptBeforeNew)
{
    struct Case {
        const char* name;
        Answer answer;
        bool erased; // New went ahead
        bool saved; // the file was written
    };
    const Case cases[] = {
        { "cancel", Answer::Cancel, false, false },
        { "yes", Answer::Yes, true, true },
        { "no", Answer::No, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh in each round, because the Yes case replaces it with the normalized form.
        const QString path = writeSample("demo.cdb", sample::Kind::Sparse);
        doc()->setModifiedFlag(false); // what the case before left is not asked about
        ASSERT_TRUE(t.app->openDocumentFile(path));
        const QString loaded = summary();
        doc()->setModifiedFlag(true);
        t.ui->prompts.clear();
        t.ui->answers = { c.answer };

        trigger(cmd::FileNew);
        EXPECT_EQ(t.ui->prompts, QStringList({ "Save changes to " + path + "?" }));
        EXPECT_EQ(summary(), c.erased ? kEmpty : loaded);
        EXPECT_EQ(doc()->title(), c.erased ? "Untitled" : "demo.cdb");
        // Cancel keeps the changes and the flag; Yes and No both end in a new, unmodified
        // document.
        EXPECT_EQ(doc()->isModified(), !c.erased);
        // Tells whether Save ran: the sample as written differs from its normalized form, so the
        // two are equal only once the document has been saved over it.
        EXPECT_EQ(readFile(path) == normalized(sample::image(sample::Kind::Sparse)), c.saved);
    }
    // An unmodified document is not asked about.
    t.ui->prompts.clear();
    trigger(cmd::FileNew);
    EXPECT_TRUE(t.ui->prompts.isEmpty());
}

TEST_F(DocumentTest, OpenChoosesTheFileFirstThenPrompts)
{
    const QString demo = writeSample("demo.cdb");
    doc()->setModifiedFlag(true);
    // Cancelling the file dialog asks nothing.
    t.ui->openPaths = { QString() };
    trigger(cmd::FileOpen);
    EXPECT_TRUE(t.ui->prompts.isEmpty());

    t.ui->openPaths = { demo };
    // Cancel at the prompt drops the chosen path as well. It has already been taken from
    // openPaths, which is why the next attempt queues it again.
    t.ui->answers = { Answer::Cancel };
    trigger(cmd::FileOpen);
    EXPECT_EQ(t.ui->prompts, QStringList({ "Save changes to Untitled?" }));
    EXPECT_EQ(doc()->title(), "Untitled");
    EXPECT_EQ(summary(), kEmpty);

    t.ui->openPaths = { demo };
    t.ui->answers = { Answer::No };
    trigger(cmd::FileOpen);
    EXPECT_EQ(doc()->title(), "demo.cdb");
    EXPECT_NE(summary(), kEmpty);
}

TEST_F(DocumentTest, OpeningTheOpenFileReadsItAgain)
{
    const QString path = writeSample("demo.cdb", sample::Kind::Sparse);
    ASSERT_TRUE(t.app->openDocumentFile(path));
    const QString saved = summary();
    // The file changes on disk behind the editor (another copy of it, a download).
    writeFile(path, dbFile(sample::image(sample::Kind::Full)));
    const QString onDisk = "128 satellites, 4000 transponders, 5600 TV channels, 1200 radio channels";

    // Unmodified: read again without a question.
    ASSERT_TRUE(t.app->openDocumentFile(path));
    EXPECT_TRUE(t.ui->prompts.isEmpty());
    EXPECT_EQ(summary(), onDisk);

    // Modified: only after the user agrees; No keeps the changes, Yes drops them.
    writeFile(path, dbFile(sample::image(sample::Kind::Sparse)));
    doc()->setModifiedFlag(true);
    // No has the opposite effect here from the save prompt: it refuses the reload and keeps the
    // changes, whereas No to "Save changes" lets the action go on without them.
    t.ui->answers = { Answer::No };
    t.ui->openPaths = { path };
    trigger(cmd::FileOpen);
    EXPECT_EQ(t.ui->prompts, QStringList({ "Discard the changes and reload " + path + "?" }));
    EXPECT_EQ(summary(), onDisk);
    EXPECT_TRUE(doc()->isModified());

    t.ui->answers = { Answer::Yes };
    EXPECT_TRUE(t.app->openDocumentFile(path));
    // Two prompts in total, one for each attempt on the modified document; the reload of the
    // unmodified one added none.
    EXPECT_EQ(t.ui->prompts.size(), 2);
    EXPECT_EQ(summary(), saved);
    EXPECT_FALSE(doc()->isModified());
    EXPECT_EQ(doc()->pathName(), path);
}

TEST_F(DocumentTest, CloseAsksToSaveAModifiedDocument)
{
    doc()->setModifiedFlag(true);
    t.ui->answers = { Answer::Cancel };
    // Exit goes through the same question as closing the window: Cancel leaves the window on
    // screen.
    trigger(cmd::AppExit);
    EXPECT_TRUE(frame()->isVisible());

    t.ui->answers = { Answer::No };
    EXPECT_TRUE(frame()->close());
    EXPECT_FALSE(frame()->isVisible());
    // One prompt from the exit command and one from close(); neither way asks twice.
    EXPECT_EQ(t.ui->prompts.size(), 2);
}

TEST_F(DocumentTest, ViewChangesMarkTheDocumentModified)
{
    // A view whose edit() raises the modified notification directly, in place of a real edit by
    // the user.
    struct EditingView : PlaceholderView {
        void edit() const { notifyModified(); }
    } view;
    ScriptedUi ui;
    // Declared after the view and the UI it is given, so it is destroyed before them.
    CLineupDoc document(view, ui);
    document.onNewDocument();
    EXPECT_FALSE(document.isModified());
    view.edit();
    EXPECT_TRUE(document.isModified());
}

TEST_F(DocumentTest, RecentFilesAreKeptInSettingsMostRecentFirst)
{
    const QString a = writeSample("a.cdb"), b = writeSample("b.cdb"), c = writeSample("c.cdb"), d = writeSample("d.cdb"),
                  e = writeSample("e.cdb");
    EXPECT_EQ(recentSettings(), QStringList({ "", "", "", "" }));
    // Without any recent file the first entry is a disabled placeholder text.
    EXPECT_EQ(frame()->action(cmd::FileMru1)->text(), "Recent File");
    EXPECT_FALSE(frame()->action(cmd::FileMru1)->isEnabled());

    for (const QString& path : { a, b, c })
        ASSERT_TRUE(t.app->openDocumentFile(path));
    EXPECT_EQ(recentSettings(), QStringList({ c, b, a, "" }));
    ASSERT_TRUE(t.app->openDocumentFile(a)); // an entry moves to the front
    t.ui->savePaths = { d };
    trigger(cmd::FileSaveAs); // saving under a new name counts too
    ASSERT_TRUE(t.app->openDocumentFile(e));
    // Traced: opening a, b, c gives c, b, a; a again gives a, c, b; saving as d gives d, a, c, b;
    // opening e pushes b out as the fifth, leaving e, d, a, c.
    EXPECT_EQ(recentSettings(), QStringList({ e, d, a, c }));
    EXPECT_EQ(frame()->action(cmd::FileMru1)->text(), "&1 " + QDir::toNativeSeparators(e));
    // The command ids of the four entries are consecutive, so FileMru1 + 3 is the last one.
    EXPECT_EQ(frame()->action(cmd::FileMru1 + 3)->text(), "&4 " + QDir::toNativeSeparators(c));

    // Choosing an entry opens it; one whose file is gone leaves the list.
    trigger(cmd::FileMru1 + 3);
    EXPECT_EQ(doc()->pathName(), c);
    QFile::remove(a);
    trigger(cmd::FileMru1 + 3); // the list is now c, e, d, a
    // Choosing the missing file must leave the open document alone; only the entry goes, and the
    // ones before it keep their order.
    EXPECT_EQ(doc()->pathName(), c);
    EXPECT_EQ(recentSettings(), QStringList({ c, e, d, "" }));

    // A new run reads the list back.
    EXPECT_EQ(RecentFileList(4).files(), QStringList({ c, e, d }));
}

TEST_F(DocumentTest, DroppedFileIsOpenedLikeFileOpen)
{
    const QString demo = writeSample("demo.cdb");
    // With unsaved changes the drop has to bring up the save prompt, as File Open does; the single
    // prompt checked below shows that it did.
    doc()->setModifiedFlag(true);
    t.ui->answers = { Answer::No };
    // The drag and drop events keep just a pointer to this object, so it must outlive both of
    // them.
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(demo) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &enter);
    // Outside a test, Qt delivers a drop only where the drag was accepted before, so accepting it
    // matters as much as handling the drop.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame(), &drop);
    EXPECT_EQ(t.ui->prompts.size(), 1);
    EXPECT_EQ(doc()->pathName(), demo);
    EXPECT_EQ(frame()->windowTitle(), "Quillon Tools V2.1  - demo.cdb");
}

TEST(CommandLine, PathOptionsHelpAndVersion)
{
    using Action = CommandLineInfo::Action;
    struct Case {
        QStringList args;
        Action action;
        QString file;
        QString shot;
        QString text; // a part of the text printed or of the error
    };
    // The first argument is the program's name, as in argv, and does not count as a file.
    const Case cases[] = {
        { { "quillon" }, Action::Run, "", "", "" },
        { { "quillon", "x.cdb" }, Action::Run, "x.cdb", "", "" },
        { { "quillon", "--screenshot", "s.png", "x.cdb" }, Action::Run, "x.cdb", "s.png", "" },
        { { "quillon", "--help" }, Action::Print, "", "", "[FILE.cdb]" },
        { { "quillon", "--version" }, Action::Print, "", "", "quillon 2." },
        { { "quillon", "--bogus" }, Action::Fail, "", "", "bogus" },
        { { "quillon", "--screenshot" }, Action::Fail, "", "", "screenshot" },
        { { "quillon", "a.cdb", "b.cdb" }, Action::Fail, "", "", "not 2 files" },
    };
    for (const Case& c : cases) {
        const CommandLineInfo info = parseCommandLine(c.args);
        // The text shows which command line failed. It is a std::string because gtest can stream
        // that, while PrintTo serves only the compared values.
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(info.action, c.action) << what;
        EXPECT_EQ(info.fileName, c.file) << what;
        EXPECT_EQ(info.screenshotPath, c.shot) << what;
        EXPECT_TRUE(info.text.contains(c.text)) << what << ": " << info.text.toStdString();
        // Only errors are held to a single line; the help text may be longer.
        if (c.action == Action::Fail) {
            EXPECT_FALSE(info.text.contains('\n')) << what << ": one line";
        }
    }
}

// The real file dialogs of Export and Import Channel Order (Qt's own, offscreen): the chosen
// filter decides the format and list, and a name without extension gets the format's.
TEST(QtDocumentUiTest, ExportFormatFollowsTheChosenFilter)
{
    const QString dir = tempDir();
    writeFile(dir + "/order.csv", "name,serviceId,satellite,tuning\n");
    QtDocumentUi ui;
    struct Case {
        const char* filter;
        QString typed;
        QString path;
        bool json;
        QString list;
    };
    // The first two names gain the filter's extension. "tps.txt" keeps its own, and the format is
    // still CSV, because the filter and not the name decides it.
    const Case cases[] = {
        { "JSON, every list (*.json)", "all", "all.json", true, "" },
        { "CSV, radio channels (*.csv)", "radio", "radio.csv", false, "radio" },
        { "CSV, transponders (*.csv)", "tps.txt", "tps.txt", false, "transponders" },
    };
    for (const Case& c : cases) {
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            caption = dialog->windowTitle();
            dialog->selectNameFilter(QString::fromLatin1(c.filter));
            dialog->selectFile(dir + "/" + c.typed);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so it still runs QFileDialog's version.
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the name
        });
        const std::optional<DocumentUi::ExportChoice> choice = ui.chooseExportPath(dir + "/demo");
        EXPECT_EQ(caption, "Export");
        ASSERT_TRUE(choice) << c.filter;
        EXPECT_EQ(choice->path, dir + "/" + c.path);
        EXPECT_EQ(choice->json, c.json);
        EXPECT_EQ(choice->list, c.list);
    }
    // Closing the dialog counts as Cancel, which gives no choice at all.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(ui.chooseExportPath(dir + "/demo"));

    // A name typed without extension that, with it, names an existing file: the dialog asks
    // before replacing it (answered No here, which keeps the dialog open; then Cancel).
    writeFile(dir + "/taken.csv", "kept");
    QString question;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(QStringLiteral("CSV, TV channels (*.csv)"));
        dialog->selectFile(dir + "/taken");
        // Queued before accept() below, because accept() blocks in the question's own event loop
        // and this has to run inside it.
        QTimer::singleShot(0, [&, dialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
            // Queued instead of called directly, so that the click on No is dealt with before the
            // file dialog under the question is closed.
            QTimer::singleShot(0, [dialog] { dialog->reject(); });
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_FALSE(ui.chooseExportPath(dir + "/demo"));
    // Only "taken" was typed, so a question that names taken.csv shows that the extension was
    // added before the check for an existing file.
    EXPECT_TRUE(question.contains("taken.csv")) << question.toStdString();

    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Copied while the dialog is open, since it is out of reach once chooseOrderPath returns.
        filters = dialog->nameFilters();
        dialog->selectFile(dir + "/order.csv");
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(ui.chooseOrderPath(), dir + "/order.csv");
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    EXPECT_EQ(filters, (QStringList { "Channel Orders (*.csv *.cdb)", "All Files (*)" }));
}

// The warning of a damaged count stands centred over the main window and offers the check.
TEST(QtDocumentUiTest, DamageWarningStandsOverTheWindowAndOffersTheCheck)
{
    QWidget window;
    window.setGeometry(120, 80, 900, 640);
    window.show();
    QtDocumentUi ui;
    ui.setParentWidget(&window);
    for (const bool check : { false, true }) {
        SCOPED_TRACE(check);
        QPoint centre;
        QStringList buttons;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // Taken before the click, while the box is still on screen.
            centre = box->frameGeometry().center();
            // OK is the choice when the check is not wanted. The other button is found by its
            // text, so a changed label makes the round with check set fail.
            QAbstractButton* chosen = box->button(QMessageBox::Ok);
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (check && b->text() == "Check Database...")
                    chosen = b;
            }
            chosen->click();
        });
        // Blocks until the script has clicked a button, and returns true only if that was the one
        // for the check.
        EXPECT_EQ(ui.offerCheckDatabase("The TV channel list's count is damaged"), check);
        EXPECT_EQ(script.seen, QStringList { "Quillon | The TV channel list's count is damaged" });
        EXPECT_TRUE(buttons.contains("Check Database..."));
        // A small tolerance for rounding: 2 pixels across and 2 down add up to 4 and pass, 3 and 2
        // do not.
        EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 4);
    }
}

} // namespace
} // namespace quillon::test

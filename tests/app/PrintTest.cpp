// File > Print..., Print Preview and Export PDF...: the PDF's pages read back as text with
// pdftotext, and the print and preview dialogs driven offscreen.
#include "AppTestSupport.h"

#include "CLineupDoc.h"
#include "CLineupView.h"
#include "CMainFrame.h"
#include "CommandIds.h"
#include "DocumentView.h"
#include "ImageLayout.h"
#include "ListId.h"
#include "ListPrinting.h"
#include "ModalScript.h"
#include "NameText.h"
#include "Records.h"
#include "SampleDb.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// The text of each page of a PDF, laid out as printed.
QStringList pdfPages(const QString& path)
{
    // The final "-" sends the text to standard output, so no temporary file is needed.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    // On failure the caller gets an empty list as well as a recorded failure, so callers check the
    // page count before they index into it.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << path.toStdString();
        return {};
    }
    // pdftotext ends each page with a form feed, so two pages arrive as "A\fB\f" and split into
    // three pieces, the last of them empty.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The database with a name of several scripts in place of the first TV channel's.
const char16_t kWorldName[] = u"Канал Ελλάδα 東京";

// The first listed channel need not be record 0: entry 0 of the TV list gives the record's index,
// and that record is changed in place inside the image.
std::vector<std::uint8_t> demoWithWorldName()
{
    std::vector<std::uint8_t> image = sample::image(sample::Kind::Demo);
    const ChListView order(image.data() + kChListsOffset);
    ChInfo ch(image.data() + kTvChannelsOffset + kChRecordSize * static_cast<std::size_t>(order.entry(0)));
    // Clearing the whole field first keeps the tail of a longer old name from showing after the
    // new one.
    std::memset(ch.chName(), 0, ChInfoView::kChNameSize);
    // The size is in bytes and leaves out the terminator, which is one two-byte char16_t.
    encodeName(ch.chName(), kWorldName, sizeof kWorldName - 2);
    return image;
}

// Gives each test a running application and a directory for its files. Commands go through the
// main frame's actions, and the scripted ui answers the file choosers and records the messages.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running on an application that did not
        // start.
        dir = tempDir();
        ASSERT_TRUE(t.app->initInstance());
    }
    // Opens the image through the File Open command, with the path handed to the scripted chooser
    // beforehand. The assertion on the title ends only this helper, not the calling test.
    void open(const char* name, const std::vector<std::uint8_t>& image)
    {
        writeFile(dir + '/' + name, dbFile(image));
        t.ui->openPaths = { dir + '/' + name };
        trigger(cmd::FileOpen);
        ASSERT_EQ(t.app->document()->title(), name);
    }
    void trigger(int id) const { t.app->mainFrame()->action(id)->trigger(); }
    // The date is fixed so that the tests can look for it in the page text.
    ChannelReport report() const { return makeChannelReport(*t.app->view(), t.app->document()->title(), QDate(2026, 3, 14)); }

    TestApp t;
    QString dir;
};

// Every table row of the listing, read back from the pages: the numbers must run 1..n
// for each list in turn, so no row is lost, doubled or out of place across page breaks.
struct PageCase {
    const char* name;
    sample::Kind kind;
    QPageSize::PageSizeId size;
};

TEST_F(PrintTest, PdfPagesHoldEveryRowWithHeaderAndPageNumbers)
{
    const PageCase cases[] = {
        { "demo on A4", sample::Kind::Demo, QPageSize::A4 },
        { "full on A4", sample::Kind::Full, QPageSize::A4 },
        { "full on Letter", sample::Kind::Full, QPageSize::Letter },
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.kind == sample::Kind::Demo ? "demo.cdb" : "full.cdb", sample::image(c.kind));
        const ChannelReport r = report();
        const QString pdf = dir + "/out.pdf";
        QString error;
        ASSERT_TRUE(writeReportPdf(r, pdf, QPageSize(c.size), &error)) << error.toStdString();

        // This writer is there only to lay out the pages. Its size and margins have to agree with
        // those used by writeReportPdf, or the planned page count could differ from the one read
        // back.
        QPdfWriter measure(dir + "/measure.pdf");
        measure.setPageSize(QPageSize(c.size));
        measure.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
        const std::size_t planned = r.pages(measure).size();
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(static_cast<std::size_t>(pages.size()), planned);

        // Formatted with the default locale, so the expected text follows the machine the test
        // runs on.
        const QString date = QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
        // A row is a number, a gap and more text: "  12  News" yields 12, while a line holding
        // nothing but a number does not match.
        const QRegularExpression rowLine(QStringLiteral("^\\s*(\\d+)\\s+\\S"));
        std::vector<int> numbers;
        for (int n = 0; n < pages.size(); ++n) {
            const QString& page = pages[n];
            SCOPED_TRACE(n + 1);
            EXPECT_TRUE(page.contains(t.app->document()->title()));
            EXPECT_TRUE(page.contains(date));
            EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size())));
            EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("No\\.\\s+Name\\s+Satellite\\s+Transponder\\s+CAS"))));
            int rowsHere = 0;
            for (const QString& line : page.split('\n')) {
                const QRegularExpressionMatch m = rowLine.match(line);
                // Lines with the page number are left out, since other text on them could begin
                // with a number and look like a row.
                if (m.hasMatch() && !line.contains(QStringLiteral("Page "))) {
                    numbers.push_back(m.captured(1).toInt());
                    ++rowsHere;
                }
            }
            // Readable: a full page holds a few dozen rows, not a hundred.
            EXPECT_LE(rowsHere, 70);
        }
        // Numbering restarts with each section, so sections of three and two rows give 1 2 3 1 2.
        std::vector<int> expected;
        for (const PrintSection& s : r.sections())
            for (int k = 1; k <= static_cast<int>(s.rows.size()); ++k)
                expected.push_back(k);
        EXPECT_EQ(numbers, expected);
        if (c.kind == sample::Kind::Full) {
            // 5600 TV rows, 1200 radio rows and 16 favourite lists of 150 make 9200 rows.
            EXPECT_EQ(expected.size(), 5600u + 1200u + 16u * 150u);
            // Integer division makes this at least 131 pages.
            EXPECT_GE(pages.size(), 9200 / 70);
            // 5600 TV rows cannot fit on the first page, so the second must carry on the same
            // list.
            EXPECT_TRUE(pages[1].contains(QStringLiteral("TV Channel List (continued)")));
        }
        std::printf("[ measured ] %s: %lld pages\n", c.name, static_cast<long long>(pages.size()));
    }
}

// In a language read right to left the pages are mirrored: a row reads from the right
// edge, its number rightmost, the mark leftmost.
TEST_F(PrintTest, PagesRunFromTheRightForARightToLeftLanguage)
{
    open("demo.cdb", sample::image(sample::Kind::Demo));
    // Column 1 of a row is the name; column 0 is its number.
    const QString name = QString::fromStdU16String(report().sections()[0].rows[0][1]);
    // Matches a 1 standing alone, so rows 10 or 21 are not mistaken for the first row.
    const QRegularExpression number(QStringLiteral("(^|\\s)1(\\s|$)"));
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        const QString pdf = dir + "/mirrored.pdf";
        QString error;
        ASSERT_TRUE(writeReportPdf(report(), pdf, QPageSize(QPageSize::A4), &error)) << error.toStdString();
        // The direction belongs to the whole application, so it is put back before the pages are
        // read and checked.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        const QStringList pages = pdfPages(pdf);
        ASSERT_FALSE(pages.isEmpty());
        // Both the name and the number must be on the line, since the name alone could also turn
        // up in a favourite list under another number.
        QString row;
        for (const QString& line : pages[0].split('\n'))
            if (line.contains(name) && line.contains(number))
                row = line;
        ASSERT_FALSE(row.isEmpty()) << pages[0].toStdString();
        // The match may start at the space before the 1, which does not change which side of the
        // name it lies on.
        const qsizetype at = row.indexOf(number);
        if (direction == Qt::RightToLeft)
            EXPECT_GT(at, row.indexOf(name)) << row.toStdString();
        else
            EXPECT_LT(at, row.indexOf(name)) << row.toStdString();
    }
}

TEST_F(PrintTest, PageRangesChosenForThePrinterPrintOnlyThosePages)
{
    open("full.cdb", sample::image(sample::Kind::Full));
    const ChannelReport r = report();
    const QString pdf = dir + "/range.pdf";
    int total = 0;
    {
        // The writer lives in its own block so that the PDF is finished and closed before
        // pdftotext reads it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Counted before the ranges are set, as the last page's number is needed to choose it.
        total = static_cast<int>(r.pages(writer).size());
        QPageRanges ranges;
        ranges.addRange(2, 3);
        ranges.addPage(total);
        writer.setPageRanges(ranges);
        // The result is the page count of the whole listing, not the three pages written.
        EXPECT_EQ(r.print(writer), total);
    }
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    // The chosen pages keep their numbers from the full listing: k of 0, 1 and 2 stands for pages
    // 2, 3 and the last.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(pages[k].contains(QStringLiteral("Page %1 of %2").arg(k < 2 ? k + 2 : total).arg(total))) << k;
    EXPECT_TRUE(pages[0].contains(QStringLiteral("TV Channel List (continued)")));
}

TEST_F(PrintTest, ExportPdfCommandWritesBesideTheDatabaseWithEveryList)
{
    open("demo.cdb", demoWithWorldName());
    t.ui->pdfPaths = { dir + "/lists.pdf" };
    trigger(cmd::FileExportPdf);
    // The proposed name is the database's own path with the extension changed, whatever file is
    // then chosen. value(0) gives an empty string if nothing was proposed, so the check fails
    // without a crash.
    EXPECT_EQ(t.ui->proposedNames.value(0), dir + "/demo.pdf");
    EXPECT_TRUE(t.ui->messages.isEmpty()) << t.ui->messages.join('\n').toStdString();
    const QString text = pdfPages(dir + "/lists.pdf").join('\n');
    for (const char* want :
        { "TV Channel List", "Radio Channel List", "FAV 1 : News", "FAV 5 : Music", "Page 1 of 2", "demo.cdb" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
    EXPECT_FALSE(text.contains("FAV 4")); // empty
    EXPECT_TRUE(text.contains(QString::fromUtf16(kWorldName))) << text.left(600).toStdString();
}

TEST_F(PrintTest, ExportPdfCancelledOrFailedWritesNothing)
{
    // No PDF path is scripted at this point, which stands for a cancelled chooser.
    open("demo.cdb", sample::image(sample::Kind::Demo));
    // Cancelled: no file, no message.
    trigger(cmd::FileExportPdf);
    EXPECT_TRUE(t.ui->messages.isEmpty());

    // A folder that does not exist: the failure is said, and no file appears.
    const QString missing = dir + "/no-such-folder/lists.pdf";
    t.ui->pdfPaths = { missing };
    trigger(cmd::FileExportPdf);
    ASSERT_EQ(t.ui->messages.size(), 1);
    // Only the start of the message is compared, as the reason after the colon is not fixed by
    // this test.
    EXPECT_TRUE(t.ui->messages.first().startsWith("Failed to write the PDF file " + missing + ": "))
        << t.ui->messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A new document proposes its title.
    trigger(cmd::FileNew);
    // Earlier exports have already recorded proposals, and value(0) would otherwise return the one
    // for demo.cdb.
    t.ui->proposedNames.clear();
    trigger(cmd::FileExportPdf);
    EXPECT_EQ(t.ui->proposedNames.value(0), "Untitled.pdf");
}

TEST_F(PrintTest, PreviewShowsTheListingAndCloses)
{
    open("demo.cdb", sample::image(sample::Kind::Demo));
    // Starts at -1 so that a preview that was never reached cannot pass for an empty one.
    int previewPages = -1;
    QPageSize previewSize;
    ModalScript script;
    // The step is queued before the command runs, because the modal dialog holds up trigger()
    // until something closes it.
    script.then([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The page size is kept so that the PDF written afterwards is laid out for the same paper;
        // otherwise the page counts could not be compared.
        previewSize = dialog->printer()->pageLayout().pageSize();
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            previewPages = preview->pageCount();
        dialog->reject();
    });
    trigger(cmd::FilePrintPreview);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected.isEmpty());

    const QString pdf = dir + "/same.pdf";
    QString error;
    ASSERT_TRUE(writeReportPdf(report(), pdf, previewSize, &error));
    EXPECT_EQ(previewPages, pdfPages(pdf).size());
    EXPECT_GE(previewPages, 1);
}

// The print dialog's printing to a PDF file, with the file name typed into the dialog.
TEST_F(PrintTest, PrintDialogPrintsCancelsOrSaysThePrinterFailed)
{
    open("demo.cdb", demoWithWorldName());
    // The messages field is the number of messages expected: cancelling is silent, while accepting
    // without a file name must report one failure.
    const struct {
        const char* name;
        QString file; // typed into the dialog; empty: nothing typed
        bool accept;
        bool printed;
        int messages;
    } cases[] = {
        { "printed to a file", dir + "/printed.pdf", true, true, 0 },
        { "cancelled", dir + "/cancelled.pdf", false, false, 0 },
        { "no file to print to", QString(), true, false, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.ui->messages.clear();
        // Set inside the step, so a command that opens no print dialog fails the case even when
        // nothing else goes wrong.
        bool sawPrintDialog = false;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            sawPrintDialog = true;
            // The file entry is the printer list's last; never a real printer.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            // Stops the step before anything is accepted if the last entry turns out not to be the
            // PDF one.
            ASSERT_TRUE(printers->currentText().contains("PDF")) << printers->currentText().toStdString();
            if (auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                fileName->setText(c.file);
            c.accept ? dialog->accept() : dialog->reject();
        });
        trigger(cmd::FilePrint);
        EXPECT_TRUE(sawPrintDialog);
        EXPECT_TRUE(script.unexpected.isEmpty());
        EXPECT_EQ(t.ui->messages.size(), c.messages);
        if (c.printed) {
            const QStringList pages = pdfPages(c.file);
            ASSERT_EQ(pages.size(), 2);
            EXPECT_TRUE(pages[0].contains(QString::fromUtf16(kWorldName)));
            EXPECT_TRUE(pages[1].contains("Page 2 of 2"));
        } else if (!c.file.isEmpty()) {
            // Only the cancelled case gets here, as the third has no file name to look for.
            EXPECT_FALSE(QFileInfo::exists(c.file));
        }
    }
}

// With the program's own view, the listing shows the lists as edited, before any save.
TEST(PrintEditedTest, ListingFollowsTheEditorsUnsavedChanges)
{
    // Settings left by an earlier run could change how the application starts.
    clearSettings();
    CLineupApp app(std::make_unique<ScriptedUi>());
    ASSERT_TRUE(app.initInstance());
    const QString path = tempDir() + "/demo.cdb";
    writeFile(path, dbFile(sample::image(sample::Kind::Demo)));
    ASSERT_TRUE(app.openDocumentFile(path));
    // The cast relies on this application being built with CLineupView as its view.
    auto& view = *static_cast<CLineupView*>(app.view());
    // The name is copied out because the report is a temporary that is gone after this statement.
    const std::u16string first = makeChannelReport(view, "demo.cdb").sections()[0].rows[0][1];

    // Selects row 0 and makes it the row the move command acts on.
    view.core().setSelection(ListId::Channels, { 0 }, 0);
    app.mainFrame()->action(cmd::ChMoveToBottom)->trigger();
    ASSERT_TRUE(app.document()->isModified());
    // The report is built anew from the view, while the file on disk still has the old order.
    const std::vector<PrintSection> sections = makeChannelReport(view, "demo.cdb").sections();
    ASSERT_EQ(sections[0].rows.size(), 20u);
    EXPECT_NE(sections[0].rows[0][1], first);
    // With 20 channels the moved one lands at index 19, and its printed number becomes 20 because
    // numbers follow position, not the channel.
    EXPECT_EQ(sections[0].rows[19][1], first);
    EXPECT_EQ(toUtf8(sections[0].rows[19][0]), "20");
}

} // namespace
} // namespace quillon::test

/*
 * Gives the application's tests one shared Qt environment, a newly built app for each TestApp, and
 * small file helpers. GoogleTest runs SetUp before the first test, so tempDir() works only from
 * then on, and its folders last until TearDown. TestApp wipes settings and history before it
 * builds the app, so nothing an earlier test stored there reaches it.
 */
#include "AppTestSupport.h"

#include "DbFile.h"
#include "PlaceholderView.h"
#include "SampleDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillon::test {

namespace {

// One QApplication for the test program, on the offscreen platform, with the user's
// settings and the receiver's history redirected to a temporary folder before Qt first
// looks at them.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        root_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(root_->isValid());
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(root_->filePath("config")).constData(), 1);
        ::setenv("QUILLON_HISTORY_DIR", QFile::encodeName(root_->filePath("history")).constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override
    {
        // The application goes first, while the folder that its settings and history point to
        // still exists.
        app_.reset();
        root_.reset();
    }
    QString root() const { return root_->path(); }

private:
    // QApplication keeps referring to argc and argv, so they are members declared before app_ and
    // outlive it.
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = { name_, nullptr };
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<QApplication> app_;
};

// GoogleTest takes ownership of the environment, so it is not deleted here.
QtEnvironment* const environment = static_cast<QtEnvironment*>(::testing::AddGlobalTestEnvironment(new QtEnvironment));

} // namespace

TestApp::TestApp()
{
    clearSettings();
    auto scripted = std::make_unique<ScriptedUi>();
    ui = scripted.get();
    app = std::make_unique<CLineupApp>(std::move(scripted), [](QWidget* parent) { return new PlaceholderView(parent); });
}

QString tempDir()
{
    static int n = 0;
    const QString dir = environment->root() + QStringLiteral("/t%1").arg(++n);
    QDir().mkpath(dir);
    return dir;
}

void clearSettings()
{
    QSettings("Local AppWizard-Generated Applications", "Quillon").clear();
    if (const char* history = std::getenv("QUILLON_HISTORY_DIR"))
        QDir(QFile::decodeName(history)).removeRecursively();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray dbFile(const std::vector<std::uint8_t>& image)
{
    return QByteArray("QLVX", 4) + QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
}

QByteArray normalized(const std::vector<std::uint8_t>& image)
{
    return dbFile(sample::rebuilt(image));
}

} // namespace quillon::test

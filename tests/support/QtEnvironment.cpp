// One QApplication for a Qt test program, on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise, with its settings in a temporary folder.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Settings go to a folder of the test's own, never the user's.
        if (config_.isValid())
            ::setenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()).constData(), 1);
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = { name_, nullptr };
    QTemporaryDir config_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

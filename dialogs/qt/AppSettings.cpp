#include "AppSettings.h"

#include "AppTitle.h"
#include "QtText.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace quillon {

QSettings appSettings()
{
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), toQString(kAppTitle));
}

namespace {

// Follows one window's size and stores it when the window is hidden (closed, or a
// dialog's exec ended) or destroyed while shown, so that a user's drag of the edge is
// not lost when the application quits with the window open.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget* window, QString key)
        : QObject(window)
        , key_(std::move(key))
    {
    }
    ~SizeKeeper() override { store(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Resize:
            // A maximized or minimized window says nothing of the size the user chose.
            if (window->isVisible()
                && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
                size_ = window->size();
                dirty_ = true;
            }
            break;
        case QEvent::Hide:
            store();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void store()
    {
        if (!dirty_)
            return;
        appSettings().setValue(key_, size_);
        dirty_ = false;
    }

    QString key_;
    QSize size_;
    bool dirty_ = false;
};

} // namespace

void rememberGeometry(QWidget* window, const char* key)
{
    const QString settingsKey = QStringLiteral("Layout/") + QLatin1String(key);
    QSize size = appSettings().value(settingsKey).toSize();
    if (size.isValid()) {
        if (const QScreen* screen = window->screen())
            size = size.boundedTo(screen->availableGeometry().size());
        window->resize(size.expandedTo(window->minimumSizeHint()));
    }
    window->installEventFilter(new SizeKeeper(window, settingsKey));
}

} // namespace quillon

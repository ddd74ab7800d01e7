// For Qt tests: answers the modal windows a command opens (dialogs, message boxes), one
// scripted step per window, in order. A step runs while its window is the active modal
// one; it may click buttons at once (a box that the click opens is answered by the next
// step, from inside the click). A modal window that comes with no step left is closed and
// recorded, so a test never hangs. Header-only, Qt tests only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace quillon::test {

class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    ModalScript() { poll(); }
    ~ModalScript() { *alive_ = false; }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next modal window gets this step.
    ModalScript& then(Step step)
    {
        steps_.push_back(std::move(step));
        return *this;
    }
    // Presses the button with this object name (a control id) of the next modal window.
    ModalScript& click(const QString& buttonId)
    {
        return then([buttonId](QWidget* w) { clickButton(w, buttonId); });
    }
    // Closes the next modal window with OK / Cancel (message boxes: their OK button).
    ModalScript& ok()
    {
        return then([](QWidget* w) { accept(w); });
    }
    ModalScript& cancel()
    {
        return then([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
    }

    // Every modal window seen: its caption, and for message boxes " | " and the text.
    QStringList seen;
    // Modal windows that came when no step was left.
    QStringList unexpected;
    bool done() const { return steps_.empty(); }

    static void clickButton(QWidget* w, const QString& buttonId)
    {
        if (auto* b = w->findChild<QAbstractButton*>(buttonId))
            b->click();
    }
    static void accept(QWidget* w)
    {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
            return;
        }
        clickButton(w, QStringLiteral("1"));
    }
    static QString describe(QWidget* w)
    {
        QString s = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            s += QStringLiteral(" | ") + box->text();
        return s;
    }

private:
    void poll()
    {
        // A fresh timer each time, so a step that opens a nested modal loop is answered too.
        auto alive = alive_;
        QTimer::singleShot(5, [this, alive] {
            if (!*alive)
                return;
            poll();
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == last_) {
                candidate_ = nullptr;
                return;
            }
            // A window is answered once it was the active modal one at the same event-loop
            // depth on two polls in a row: right after a box closes, its own loop may still
            // run a poll before the code that follows the box (a focus change) has run.
            const int level = QThread::currentThread()->loopLevel();
            if (w != candidate_ || level != candidateLevel_) {
                candidate_ = w;
                candidateLevel_ = level;
                return;
            }
            candidate_ = nullptr;
            last_ = w;
            seen << describe(w);
            if (steps_.empty()) {
                unexpected << describe(w);
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
                return;
            }
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(w);
            // The same window may need another step later (after a warning it stays open).
            last_ = nullptr;
        });
    }

    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QPointer<QWidget> candidate_;
    int candidateLevel_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace quillon::test

#include "QtText.h"

#include <QCoreApplication>

namespace quillon {

namespace {

// The contexts the GUI-free layers mark their texts with. A text is looked up in each in
// turn, so a front end needs to know only that a text came from those layers, not which
// one.
constexpr const char* kCoreContexts[] = { "Messages", "Steps", "DialogTexts", "ContextMenus", "Lists", "Print", "Check", "Import",
    "Compare", "Transfer", "MainFrame", "AppMessages" };

QString lookUp(const QByteArray& english)
{
    for (const char* context : kCoreContexts) {
        const QString t = QCoreApplication::translate(context, english.constData());
        if (t.toUtf8() != english)
            return t;
    }
    return QString::fromUtf8(english);
}

std::u16string translated(const UiText& text)
{
    if (!text.marked && text.args.empty())
        return text.source;
    const std::u16string tmpl = text.marked ? lookUp(toQString(text.source).toUtf8()).toStdU16String() : text.source;
    if (text.args.empty())
        return tmpl;
    std::vector<std::u16string> args;
    args.reserve(text.args.size());
    for (const UiText& a : text.args)
        args.push_back(translated(a));
    return fillArgs(tmpl, args);
}

} // namespace

QString trText(std::u16string_view english)
{
    if (english.empty())
        return {};
    return lookUp(toQString(english).toUtf8());
}

QString trText(const char* english)
{
    if (!english || !*english)
        return {};
    return lookUp(QByteArray(english));
}

QString trText(std::u16string_view english, const char* context)
{
    const QByteArray utf8 = toQString(english).toUtf8();
    const QString t = QCoreApplication::translate(context, utf8.constData());
    return t.toUtf8() != utf8 ? t : trText(english);
}

QString trText(const UiText& text)
{
    return toQString(translated(text));
}

} // namespace quillon

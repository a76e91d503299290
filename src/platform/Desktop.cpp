/*
 * Collects Qt's messages while a start guard is active and replays them in order on release. A
 * fatal message in that time prints one line and ends the process at once. The list and the
 * previous handler are shared statics, since a message handler is a plain function, so only one
 * guard may be active at a time.
 */
#include "platform/Desktop.h"

#include <QByteArray>
#include <QMessageLogContext>

#include <cstdio>
#include <cstdlib>

namespace tessar {

namespace {

struct Vastgehouden {
    QtMsgType type;
    // A copy, because the context's pointer need not outlive the handler call.
    QByteArray category;
    QString text;
};

std::vector<Vastgehouden>& vastgehouden()
{
    static std::vector<Vastgehouden> lijst;
    return lijst;
}

QtMessageHandler& vorigeHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void geenBeeldscherm()
{
    std::fputs(kGeenBeeldscherm, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // The half-made application object must not be torn down: it would only add messages.
    std::_Exit(1);
}

void houdVast(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        geenBeeldscherm();
    vastgehouden().push_back({ type, QByteArray(context.category ? context.category : "default"), text });
}

void geefDoor(const Vastgehouden& m)
{
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    if (QtMessageHandler vorige = vorigeHandler()) {
        vorige(m.type, context, m.text);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
}

} // namespace

bool environmentNamesADisplay()
{
    // A variable that is set but empty does not count.
    for (const char* naam : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        if (!qEnvironmentVariableIsEmpty(naam))
            return true;
    return false;
}

DesktopStartGuard::DesktopStartGuard()
{
    vastgehouden().clear();
    vorigeHandler() = qInstallMessageHandler(houdVast);
}

DesktopStartGuard::~DesktopStartGuard() { release(); }

void DesktopStartGuard::release()
{
    // Makes the destructor harmless after an explicit release.
    if (!active_)
        return;
    active_ = false;
    // Restored before the replay, or a message logged meanwhile would grow the list being walked.
    qInstallMessageHandler(vorigeHandler());
    for (const Vastgehouden& m : vastgehouden())
        geefDoor(m);
    vastgehouden().clear();
}

} // namespace tessar

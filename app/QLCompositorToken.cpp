/*
 * Asks the Wayland compositor for an activation token, and gives an empty array whenever the
 * build, the platform, the request or the check of the answer rules one out.
 */
#include "app/QLCompositorToken.h"

#include "app/QLSingleInstance.h"

#include <QGuiApplication>

#ifdef QUILORA_WAYLAND_ACTIVATION
#include "wayland/activation_token.h"
#endif

namespace
{
// The compositor answers at once; a start never waits long for one that hangs.
constexpr int TokenWaitMs = 500;
} // namespace

QByteArray CompositorActivationToken()
{
#ifdef QUILORA_WAYLAND_ACTIVATION
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
        return {};
    // The extra byte leaves room for the terminating zero, where the QByteArray made from this
    // buffer ends.
    char token[MaxActivationTokenBytes + 1];
    const char *error = nullptr;
    const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
    if (request_activation_token(appId.isEmpty() ? nullptr : appId.constData(), TokenWaitMs, token, sizeof token,
                                 &error) != 0) {
        qInfo("quilora: no activation token from the compositor: %s", error);
        return {};
    }
    const QByteArray result(token);
    return IsActivationToken(result) ? result : QByteArray();
#else
    return {};
#endif
}

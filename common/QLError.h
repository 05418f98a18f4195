#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the non-window layers: carries a message for the player
// that names the file and what went wrong.
class TQuiloraError : public std::runtime_error {
public:
    explicit TQuiloraError(const QString &message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &Message() const noexcept { return FMessage; }

private:
    QString FMessage;
};

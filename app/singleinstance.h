// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program per user: a start with a file hands the file to the program already
// running, through a local socket named after the user, and ends. Starts at the same moment
// take turns through a lock file beside the socket, so exactly one of them listens.
#include <QObject>
#include <QString>

class QLocalServer;

namespace quillon {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket's path: in the user's runtime folder when there is one, else in the
    // temporary folder, and always carrying the user's id.
    static QString serverName();

    // Hands an absolute path to the running program; false when none answers.
    static bool handOver(const QString& path);

    enum class Role { HandedOver, Receiver, Alone };
    // What a start does: hands `path` (when not empty) to the running program, or else
    // becomes the receiver; a start that loses the race to another retries the hand-over.
    // Alone when neither works (the folder cannot be written) or `handOverAllowed` is false
    // and another program listens.
    Role claim(const QString& path, bool handOverAllowed = true);

    // Becomes the program that receives files. A socket left by a program that crashed
    // (nobody answers on it) is removed and replaced; false when another program listens.
    bool listen();
    bool isListening() const;

signals:
    void fileReceived(const QString& path);

private:
    void acceptConnections();
    bool listenLocked();

    QLocalServer* m_server = nullptr;
};

}  // namespace quillon

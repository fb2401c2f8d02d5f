/*
 * Answers a test's HTTP requests on a loopback port the system picks. Each accepted socket is
 * owned by the server object, and its bytes gather in m_pending until the blank line that ends the
 * header arrives. The request line is then split into method and path, the path is recorded, and
 * the handler's reply is written with a status line, length and Connection: close before the
 * socket is disconnected.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A stand-in web server on 127.0.0.1 for pages that load from the network:
// each GET is answered by the test's handler, one request per connection, and
// the requested paths are noted.
class LocalHttpServer : public QObject
{
public:
    struct Reply
    {
        bool found = false;
        QByteArray contentType;
        QByteArray body;
    };
    using Handler = std::function<Reply(const QByteArray& method, const QString& path)>;

    explicit LocalHttpServer(Handler handler) : m_handler(std::move(handler))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // This loops because one newConnection signal can stand for several pending sockets.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
    }

    // "http://127.0.0.1:PORT", without a slash at the end.
    QString address() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QStringList& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket)
    {
        // Bytes may arrive over several readyRead calls; operator[] makes the empty buffer on the
        // first call, and the entry is dropped once the request is answered.
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // For "GET /a.png HTTP/1.1" the parts are GET, /a.png and HTTP/1.1; value() gives an empty
        // array for any missing part, so a malformed line yields an empty method or path.
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = QString(requestLine.value(1));
        m_requests << path;
        Reply reply = m_handler(requestLine.value(0), path);
        if (!reply.found)
            reply = {false, "text/plain", "not found"};
        socket->write(
            QByteArray(reply.found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
            "Content-Type: " + reply.contentType + "\r\nContent-Length: " +
            QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
        m_pending.remove(socket);
    }

    Handler m_handler;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QStringList m_requests;
};

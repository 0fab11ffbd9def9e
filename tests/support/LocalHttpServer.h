#pragma once
// A local HTTP server on 127.0.0.1 for the tests of the online services, and
// the waits that keep the event loop running meanwhile. Test executables that
// include it link Qt Network (through the online library).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// Processes events until Condition holds or the bound passes.
inline bool WaitFor(const std::function<bool()> &Condition, int BoundMs = 5000) {
  QDeadlineTimer deadline(BoundMs);
  while (!Condition() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return Condition();
}

inline QByteArray Answer(int Status, const QByteArray &Reason, const QByteArray &Body,
                         const QByteArray &ExtraHeaders = QByteArray()) {
  return "HTTP/1.1 " + QByteArray::number(Status) + ' ' + Reason +
         "\r\nContent-Length: " + QByteArray::number(Body.size()) + "\r\n" + ExtraHeaders + "\r\n" + Body;
}

// A local HTTP server on its own thread's event loop (the main one, which the
// client's waits keep running). It answers each request with the pieces the
// test's handler gives, the next piece after PauseMs, and leaves the
// connection open: closing it is the client's business.
class TTestServer : public QObject {
public:
  struct TRequest {
    QByteArray Method, Path, Body;
    QMap<QByteArray, QByteArray> Headers; // names in lower case
  };
  struct TReply {
    QList<QByteArray> Pieces;
    int PauseMs = 0;
  };
  std::function<TReply(const TRequest &)> Handler;
  // Accept the connection, read the request and never answer.
  bool Silent = false;

  QList<TRequest> Requests;
  int Connections = 0;
  int ClosedByClient = 0;

  TTestServer() {
    FServer.listen(QHostAddress::LocalHost);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *socket = FServer.nextPendingConnection()) {
        ++Connections;
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
          ++ClosedByClient;
          socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
          *buffer += socket->readAll();
          TRequest request;
          if (TakeRequest(*buffer, request))
            Reply(socket, request);
        });
      }
    });
  }
  QString Url(const QString &Path = QStringLiteral("/")) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(Path);
  }
  bool AllClosed() const { return ClosedByClient == Connections; }

private:
  static bool TakeRequest(QByteArray &Buffer, TRequest &Request) {
    const qsizetype end = Buffer.indexOf("\r\n\r\n");
    if (end < 0)
      return false;
    const QList<QByteArray> lines = Buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request.Method = first.value(0);
    Request.Path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0)
        Request.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = Request.Headers.value("content-length", "0").toLongLong();
    if (Buffer.size() < end + 4 + length)
      return false;
    Request.Body = Buffer.mid(end + 4, length);
    Buffer.remove(0, end + 4 + length);
    return true;
  }

  void Reply(QTcpSocket *Socket, const TRequest &Request) {
    Requests << Request;
    if (Silent)
      return;
    const TReply reply = Handler(Request);
    QPointer<QTcpSocket> socket(Socket);
    for (qsizetype i = 0; i < reply.Pieces.size(); ++i) {
      const QByteArray piece = reply.Pieces[i];
      QTimer::singleShot(int(i) * reply.PauseMs, this, [socket, piece] {
        if (socket)
          socket->write(piece);
      });
    }
  }

  QTcpServer FServer;
};

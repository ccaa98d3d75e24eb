#include "app/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mirvel {
namespace {

QString RuntimeFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}
SingleInstance::~SingleInstance() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

QString SingleInstance::LockPath() { return RuntimeFolder() + QStringLiteral("/MIRVEL_Mutex.lock"); }
QString SingleInstance::ServerPath() { return RuntimeFolder() + QStringLiteral("/MIRVEL_RUN"); }

bool SingleInstance::Acquire() {
  if (lock_fd_ >= 0) return true;
  const int fd = ::open(QFile::encodeName(LockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A runtime folder that cannot hold the lock must not keep the program from starting.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lock_fd_ = fd;
  return true;
}

bool SingleInstance::WakeRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(ServerPath());
  if (!socket.waitForConnected(1000)) return false;
  socket.write("MIRVEL_RUN");
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::Listen() {
  QLocalServer::removeServer(ServerPath());
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(ServerPath());
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      Q_EMIT WakeUp();
    }
  });
}

}  // namespace mirvel

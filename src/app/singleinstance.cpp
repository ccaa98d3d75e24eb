#include "app/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace mirvel {
namespace {

QString RuntimeFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir;
}

// The wake-up socket's address; false when the path does not fit one.
bool SocketAddress(sockaddr_un* address) {
  const QByteArray path = QFile::encodeName(SingleInstance::ServerPath());
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address->sun_path)) return false;
  std::memcpy(address->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}
SingleInstance::~SingleInstance() {
  if (server_fd_ >= 0) ::close(server_fd_);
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
  sockaddr_un address;
  if (!SocketAddress(&address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The connection is the wake-up; the text only names it.
  const bool woken = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (woken) {
    static const char kMessage[] = "MIRVEL_RUN";
    [[maybe_unused]] const ssize_t sent = ::send(fd, kMessage, sizeof kMessage - 1, MSG_NOSIGNAL);
  }
  ::close(fd);
  return woken;
}

void SingleInstance::Listen() {
  if (server_fd_ >= 0) return;
  sockaddr_un address;
  if (!SocketAddress(&address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // The lock is ours, so a socket file left there is from an instance that has ended.
  ::unlink(address.sun_path);
  const mode_t before = ::umask(0077);  // only this user may wake the program
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::umask(before);
  if (!bound || ::listen(fd, 4) != 0) {
    ::close(fd);
    return;
  }
  server_fd_ = fd;
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    for (;;) {
      const int client = ::accept4(server_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) break;
      ::close(client);
      Q_EMIT WakeUp();
    }
  });
}

}  // namespace mirvel

#include "app/sessionsignals.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>

namespace mirvel {
namespace {

// [0] is written by the handlers, [1] is read by the event loop.
int g_sockets[2] = {-1, -1};

void Wake(int signal) {
  if (g_sockets[0] < 0) return;
  const unsigned char byte = static_cast<unsigned char>(signal);
  const ssize_t written = ::write(g_sockets[0], &byte, 1);
  (void)written;  // a full socket already holds a wake-up
}

extern "C" void OnSessionSignal(int signal) {
  const int saved = errno;
  Wake(signal);
  errno = saved;
}

// The engine's client library (ibase.h): shutdown callbacks.
constexpr int kShutConfirmation = 1;   // fb_shut_confirmation
constexpr int kShutReasonSignal = -5;  // fb_shutrsn_signal
using ShutdownCallback = int (*)(int reason, int mask, void* arg);
using RegisterShutdownCallback = intptr_t (*)(intptr_t* status, ShutdownCallback callback, int mask, void* arg);

// Runs in the engine's shutdown thread when it caught SIGTERM or SIGINT: the
// engine is refused (a value other than 0) and the event loop told instead.
extern "C" int OnEngineShutdown(int reason, int mask, void*) {
  if (mask != kShutConfirmation || reason != kShutReasonSignal) return 0;
  Wake(0);
  return 1;
}

void RegisterEngineCallback() {
  // The same library the database driver loads; missing, there is no engine to refuse.
  void* library = ::dlopen("libfbclient.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  auto reg = reinterpret_cast<RegisterShutdownCallback>(::dlsym(library, "fb_shutdown_callback"));
  if (!reg) return;
  intptr_t status[20] = {};
  reg(status, &OnEngineShutdown, kShutConfirmation, nullptr);
}

}  // namespace

SessionSignals::SessionSignals(QObject* parent) : QObject(parent) {}

SessionSignals::~SessionSignals() = default;

bool SessionSignals::Install() {
  if (notifier_) return true;
  if (g_sockets[0] < 0) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0) {
      g_sockets[0] = g_sockets[1] = -1;
      return false;
    }
    ::fcntl(g_sockets[0], F_SETFL, ::fcntl(g_sockets[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_sockets[1], F_SETFL, ::fcntl(g_sockets[1], F_GETFL) | O_NONBLOCK);
  }
  notifier_ = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionSignals::Read);

  bool ok = true;
  struct sigaction action {};
  action.sa_handler = &OnSessionSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
  RegisterEngineCallback();
  return ok;
}

void SessionSignals::Read() {
  // The signal and the engine's request may both be waiting: one end of the
  // session, named after the signal when one came.
  int signal = -1;
  unsigned char bytes[16];
  for (;;) {
    const ssize_t n = ::read(g_sockets[1], bytes, sizeof bytes);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i)
      if (signal <= 0) signal = bytes[i];
  }
  if (signal >= 0) Q_EMIT Received(signal);
}

}  // namespace mirvel

#include "app/cli/Podproces.h"

#include "core/ZopraTekst.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

int PokreniSRokom(std::vector<std::string> argumenti, std::chrono::milliseconds rok, bool tiho,
                  const std::string& neuspjehPokretanja, const std::string& neuspjeh,
                  const std::string& poRoku) {
  std::vector<char*> argv;
  for (std::string& a : argumenti) argv.push_back(a.data());
  argv.push_back(nullptr);
  // In a process group of its own, so that a program past its time goes with its children, and
  // killed when this process dies (Ctrl-C, kill -9): it never writes after the run has ended.
  const pid_t roditelj = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    const int e = errno;
    throw std::runtime_error(neuspjehPokretanja +
                             "nije moguće pokrenuti: " + zopra::RazlogGreske(e) + ".");
  }
  if (pid == 0) {
    // Only calls safe between fork and exec.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != roditelj) _exit(127);
    if (tiho) {
      if (const int n = open("/dev/null", O_WRONLY); n >= 0) {
        dup2(n, 1);
        dup2(n, 2);
      }
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  setpgid(pid, pid);  // either side may come first
  const auto kraj = std::chrono::steady_clock::now() + rok;
  int status = 0;
  for (;;) {
    const pid_t gotov = waitpid(pid, &status, WNOHANG);
    if (gotov == pid) break;
    if (gotov < 0 && errno != EINTR) {
      const int e = errno;
      throw std::runtime_error(neuspjeh + "nije moguće pratiti: " + zopra::RazlogGreske(e) + ".");
    }
    if (std::chrono::steady_clock::now() >= kraj) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      throw std::runtime_error(
          neuspjeh + "nije završio u " +
          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(rok).count()) +
          " s pa je prekinut" + poRoku + ".");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

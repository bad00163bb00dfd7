// Times one start of a windowed program from outside: from the fork to the
// X server's MapNotify of its first top-level window, and the peak resident
// memory of the process up to that moment. Then ends the program.
//
//   startzeit PROGRAMM [ARGUMENTE...]   prints "<milliseconds> <peak RSS KiB>"
//
// Needs DISPLAY; top-level windows are the root window's children, so a
// substructure listener on the root sees every map without a window manager.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Sekunden() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: %s PROGRAMM [ARGUMENTE...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(x, xcb_change_window_attributes_checked(x, wurzel, XCB_CW_EVENT_MASK, &maske));

  const double start = Sekunden();
  const pid_t kind = fork();
  if (kind == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double gemappt = -1;
  while (xcb_generic_event_t* e = xcb_wait_for_event(x)) {
    const bool map = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                     !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
    std::free(e);
    if (map) {
      gemappt = Sekunden();
      break;
    }
  }
  kill(kind, SIGKILL);
  int status = 0;
  rusage nutzung{};
  wait4(kind, &status, 0, &nutzung);
  xcb_disconnect(x);
  if (gemappt < 0) {
    std::fprintf(stderr, "no window was mapped\n");
    return 1;
  }
  std::printf("%.1f %ld\n", (gemappt - start) * 1e3, nutzung.ru_maxrss);
  return 0;
}

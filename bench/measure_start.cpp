// Runs a program once and prints one line: wall_ms cpu_ms peak_rss_kib.
//   tray: until its tray icon shows in the X11 tray (embedded in the tray's window tree and
//         painted: more than one colour inside it), then SIGKILL, so none of its teardown counts;
//   exit: until it exits by itself.
// Wall runs from just before exec; cpu (user + system of every thread) and the peak resident
// size are the kernel's accounting of the process. The same observer serves every program.
//
// usage: bench_measure tray|exit [--timeout SECONDS] -- PROGRAM [ARG...]

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "bench_measure: %s\n", message.c_str());
    std::exit(2);
}

xcb_atom_t atom(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// A window's parent, or XCB_NONE when it is gone.
xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t window) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    std::free(tree);
    return parent;
}

// Whether the window shows more than one colour: the tray's own background is plain, an icon
// is not. A window that is not viewable yet answers false.
bool showsPicture(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry) {
        return false;
    }
    const uint16_t width = geometry->width;
    const uint16_t height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u), nullptr);
    if (!image) {
        return false;
    }
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    bool varied = false;
    for (int i = 1; i < count && !varied; ++i) {
        varied = (pixels[i] & 0xffffff) != (pixels[0] & 0xffffff);
    }
    std::free(image);
    return varied;
}

void printUsage(const rusage& usage, double wallMs) {
    const double cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%.2f %.2f %ld\n", wallMs, cpuMs, usage.ru_maxrss);
}

pid_t startProgram(char** argv, int closeFd) {
    const pid_t child = fork();
    if (child < 0) {
        die(std::strerror(errno));
    }
    if (child == 0) {
        if (closeFd >= 0) {
            close(closeFd);
        }
        execvp(argv[0], argv);
        std::fprintf(stderr, "bench_measure: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    return child;
}

int untilExit(char** argv, double timeoutSeconds) {
    const double start = nowMs();
    const pid_t child = startProgram(argv, -1);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (nowMs() - start > timeoutSeconds * 1e3) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            die(std::string(argv[0]) + " did not end within the time limit");
        }
        usleep(200);
    }
    const double end = nowMs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        die(std::string(argv[0]) + " failed");
    }
    printUsage(usage, end - start);
    return 0;
}

int untilTrayIcon(char** argv, double timeoutSeconds) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        die("cannot open the display");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t traySelection = atom(c, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, traySelection), nullptr);
    const bool hasTray = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!hasTray) {
        die("no X11 tray on this display");
    }

    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        die("the X server has no DAMAGE extension");
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    // Every new top-level window is watched for drawing from its creation on, before it can
    // be docked, so no paint is missed.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // applied

    const double start = nowMs();
    const pid_t child = startProgram(argv, xcb_get_file_descriptor(c));

    std::set<xcb_window_t> docked;
    double shownAt = -1;
    pollfd x{xcb_get_file_descriptor(c), POLLIN, 0};
    while (shownAt < 0) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            die(std::string(argv[0]) + " ended before its tray icon showed");
        }
        if (nowMs() - start > timeoutSeconds * 1e3) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            die("no tray icon within the time limit");
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(c, xcb_generate_id(c), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                if (moved->parent != root) {
                    docked.insert(moved->window);
                }
            } else if (type == damageNotify) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                xcb_damage_subtract(c, drawn->damage, XCB_NONE, XCB_NONE);
                const bool inTray =
                    docked.count(drawn->drawable) || parentOf(c, drawn->drawable) != root;
                if (inTray && showsPicture(c, drawn->drawable)) {
                    shownAt = nowMs();
                }
            }
            std::free(event);
            if (shownAt >= 0) {
                break;
            }
        }
        xcb_flush(c);
        if (shownAt < 0) {
            poll(&x, 1, 5);
        }
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    printUsage(usage, shownAt - start);
    xcb_disconnect(c);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: bench_measure tray|exit [--timeout SECONDS] -- PROGRAM [ARG...]";
    if (argc < 2) {
        die(usage);
    }
    const std::string mode = argv[1];
    double timeoutSeconds = 30;
    int first = 2;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
            timeoutSeconds = std::atof(argv[++first]);
        } else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else {
            break;
        }
    }
    if (first >= argc || (mode != "tray" && mode != "exit")) {
        die(usage);
    }
    return mode == "tray" ? untilTrayIcon(argv + first, timeoutSeconds)
                          : untilExit(argv + first, timeoutSeconds);
}

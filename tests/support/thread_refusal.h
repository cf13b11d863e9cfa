#pragma once
// A process in which the system starts no more threads, as under a task limit of a container or a
// service that is reached (pthread_create fails with EAGAIN). Meant for a child process of a test
// (a death test's), which the limit then binds alone: the limit of processes is set to none. A
// process running as root is moved to another real user first and gives up the two capabilities
// that pass over that limit; it keeps the rights to its own files.
#include <cerrno>
#include <system_error>
#include <thread>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// True when, from here on, this process can start no thread.
inline bool Refuse_New_Threads() {
    if (::getuid() == 0) {
        if (::setresuid(65534, 0, 0) != 0) return false;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        for (const int cap : {CAP_SYS_ADMIN, CAP_SYS_RESOURCE}) {
            data[cap / 32].effective &= ~(1u << (cap % 32));
            data[cap / 32].permitted &= ~(1u << (cap % 32));
        }
        if (::syscall(SYS_capset, &header, data) != 0) return false;
    }
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0) return false;
    try {
        std::thread([] {}).join();
        return false;
    } catch (const std::system_error&) {
        return true;
    }
}

// True when a child process can be made to refuse threads here (tested in a child of its own).
inline bool Threads_Can_Be_Refused() {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) ::_exit(Refuse_New_Threads() ? 0 : 1);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Stands in for an outside program (xdg-email, xdg-open, a mail client):
// appends its arguments to $OVCRASH_RECORD_DIR/<its name>.args, each
// followed by a NUL and the whole call by a line feed, and exits with
// $OVCRASH_STATUS_<its name with "-" as "_">, 0 when unset.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::string name = argv[0];
    name = name.substr(name.rfind('/') + 1);
    const char* dir = std::getenv("OVCRASH_RECORD_DIR");
    if (!dir) return 2;
    std::string call;
    for (int i = 1; i < argc; ++i) call += std::string(argv[i]) + '\0';
    call += '\n';
    const std::string path = std::string(dir) + "/" + name + ".args";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0 || write(fd, call.data(), call.size()) != ssize_t(call.size())) return 2;
    close(fd);
    std::string var = "OVCRASH_STATUS_" + name;
    for (char& c : var)
        if (c == '-') c = '_';
    const char* status = std::getenv(var.c_str());
    return status ? std::atoi(status) : 0;
}

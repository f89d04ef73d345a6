// The permissions of files hold for the superuser, who runs CI, while an ObeyedPermissions lives,
// as they hold for every other user: the process leaves the capabilities that pass over them out
// of its effective set, and takes them back when it goes. A write-protected folder is then
// write-protected for the program too. For another user it changes nothing.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ObeyedPermissions {
public:
    ObeyedPermissions() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct obeying[2] = {m_saved[0], m_saved[1]};
        obeying[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, obeying);
    }
    ~ObeyedPermissions() { syscall(SYS_capset, &m_header, m_saved); }
    ObeyedPermissions(const ObeyedPermissions&) = delete;
    ObeyedPermissions& operator=(const ObeyedPermissions&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

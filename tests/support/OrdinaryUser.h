// SPDX-License-Identifier: GPL-3.0-or-later
// The process's file permissions as an ordinary user's, for as long as the guard lives.
#pragma once

#include <stdexcept>

#include <unistd.h>

// Run as the superuser, file permissions would not apply: the effective user
// becomes "nobody" (65534) meanwhile, in every thread, and the superuser again
// afterwards. Run as an ordinary user, nothing changes.
class OrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;
    OrdinaryUser() : wasRoot_(::geteuid() == 0)
    {
        if (wasRoot_ && ::seteuid(Nobody) != 0)
            throw std::runtime_error("cannot drop the superuser's rights");
    }
    ~OrdinaryUser()
    {
        if (wasRoot_ && ::seteuid(0) != 0)
            std::terminate();
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    bool wasRoot_;
};

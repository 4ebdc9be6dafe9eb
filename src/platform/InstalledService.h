// SPDX-License-Identifier: GPL-3.0-or-later
// The one slot a program-wide service is reached through: the standard one unless another is installed.
#pragma once

// The program installs its real services at start (or uses the standard one
// the slot was made with); a test installs a scripted one and uninstalls it
// afterwards. The slot never owns what it holds.
template <typename Service> class InstalledService {
public:
    constexpr InstalledService() = default;
    constexpr explicit InstalledService(Service *standard) : standard_(standard) {}

    // nullptr brings back the standard service.
    void Install(Service *service) { installed_ = service; }
    // Uninstalls service if it is the installed one, so that an older owner
    // going away never removes a newer one.
    void Withdraw(const Service *service)
    {
        if (installed_ == service)
            installed_ = nullptr;
    }
    // The installed service, else the standard one; nullptr when neither is there.
    Service *Find() const { return installed_ != nullptr ? installed_ : standard_; }

private:
    Service *standard_ = nullptr;
    Service *installed_ = nullptr;
};

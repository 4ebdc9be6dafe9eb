// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program-wide single window lives: made on first use, reached by name, marked while loaded.
#pragma once

#include <QObject>
#include <QPointer>

// Every window of the program exists once and is reached by the name of its
// slot from any module: TempBarWindow() is the window, made by the slot's
// maker on first use; TempBarWindow.Loaded() says whether it is loaded.
//
// A window attaches itself to its slot when it is constructed, so the one
// window is always the slot's, however it was made. The slot holds the
// window's loaded flag and keeps the program-wide flag bound to it
// (Globals::...WindowOpen) in step with it: the window's load calls
// SetLoaded(this, true), its unload SetLoaded(this, false), and a window that
// is destroyed counts as unloaded. A window that is discarded when it
// unloads calls Release, so that the next use makes a fresh one even before
// the old one is gone; calls from such an old window change nothing.
template <class Window> class WindowSlot {
public:
    using Maker = Window *(*)();

    constexpr explicit WindowSlot(Maker make, bool *openFlag = nullptr) : make_(make), openFlag_(openFlag) {}
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    // The window, made on first use.
    Window &operator()()
    {
        if (!window_)
            Attach(make_());
        return *window_;
    }
    // The window if it exists; never makes it.
    Window *Existing() const { return window_.data(); }
    bool Exists() const { return !window_.isNull(); }
    bool Loaded() const { return loaded_ && Exists(); }
    bool IsLoaded(const Window *window) const { return Loaded() && window_ == window; }

    // Called by the window's constructor.
    void Attach(Window *window)
    {
        if (window_ == window)
            return;
        SetFlags(false);
        window_ = window;
        const unsigned made = ++made_;
        QObject::connect(window, &QObject::destroyed, window, [this, made] {
            if (made_ == made)
                SetFlags(false);
        });
    }
    void SetLoaded(const Window *window, bool loaded)
    {
        if (window_ == window)
            SetFlags(loaded);
    }
    // window unloads and is being discarded: the next use makes a new one.
    void Release(const Window *window)
    {
        if (window_ != window)
            return;
        SetFlags(false);
        window_ = nullptr;
        ++made_;
    }
    // Closes the window, as its close box does, if it exists.
    void Close()
    {
        if (window_)
            window_->close();
    }
    // Deletes the window if it exists; the next use makes a fresh one.
    void Destroy() { delete window_.data(); }

private:
    void SetFlags(bool loaded)
    {
        loaded_ = loaded;
        if (openFlag_)
            *openFlag_ = loaded;
    }

    Maker make_;
    bool *openFlag_;
    QPointer<Window> window_;
    bool loaded_ = false;
    unsigned made_ = 0;
};

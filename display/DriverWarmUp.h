#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Loads the graphics driver on a thread of its own while the program starts, so that the window's own first
// context finds it loaded: the driver's libraries and its one-time set-up (on a machine without a GPU, the
// shader compiler's) take tens of milliseconds that would otherwise hold up the first frame. The thread keeps
// its own connection to the display, and the driver with it, until `release()`, by when the window's own
// context holds it. Nothing is drawn; a failure only costs the head start, and is logged.
class DriverWarmUp {
public:
    DriverWarmUp() = default;
    // Releases the driver and waits for the thread.
    ~DriverWarmUp();
    DriverWarmUp(const DriverWarmUp &) = delete;
    DriverWarmUp &operator=(const DriverWarmUp &) = delete;

    // On the application's thread, once the application object exists: whether this platform and graphics
    // interface have a driver to load ahead, and for which display.
    void prepare();
    // Starts the loading, on any thread; a no-op when not prepared for a driver, started already, or
    // released.
    void start();
    // Lets the thread close its connection and end, on any thread; does not wait.
    void release();

    // The platform's part. The display to load for, read on the application's thread; none where the
    // platform has no driver to load ahead.
    static std::optional<std::string> targetDisplay();
    // Loads the driver on the calling thread and returns a handle to release later (null when nothing was
    // loaded).
    struct Loaded;
    static Loaded *loadDriver(const std::string &display);
    static void unloadDriver(Loaded *loaded);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_released;
    std::optional<std::string> m_display;
    bool m_release = false;
    std::thread m_thread;
};

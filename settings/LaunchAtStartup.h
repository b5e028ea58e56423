#pragma once

// Starting the program when the user signs in. The entry that the operating system keeps
// (the Run value on Windows, an autostart entry on Linux) is the authority: its presence is
// what `launchAtStartup` is reconciled with at every start.
//
// None of the operations reports a failure: a failed read counts as "not present", a failed
// write or delete leaves things as they were.
class LaunchAtStartup
{
public:
    virtual ~LaunchAtStartup() = default;
    [[nodiscard]] virtual bool isRunValuePresent() = 0;
    virtual void writeRunValue() = 0;
    virtual void deleteRunValue() = 0;
};

// Does nothing and reports nothing present: for builds and tests without the OS entry.
class NoLaunchAtStartup final : public LaunchAtStartup
{
public:
    bool isRunValuePresent() override { return false; }
    void writeRunValue() override {}
    void deleteRunValue() override {}
};

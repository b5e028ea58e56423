#pragma once

#include <QString>

// Checks that a downloaded installer carries a valid code signature by the named publisher. Called from a
// worker thread: implementations keep no state that is not safe to share.
class PublisherCheck
{
public:
    virtual ~PublisherCheck() = default;
    // Empty when the file is signed, validly, by `publisher` (the signer's name, compared exactly); else
    // why not, in technical English for the log.
    [[nodiscard]] virtual QString verify(const QString &path, const QString &publisher) const = 0;
};

// The system's check: Authenticode (WinVerifyTrust and the signer's certificate) on Windows; on other
// systems there is none and every file is refused.
class SystemPublisherCheck final : public PublisherCheck
{
public:
    [[nodiscard]] QString verify(const QString &path, const QString &publisher) const override;
};

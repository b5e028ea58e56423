#pragma once

#include <string>

// Checks a file's Authenticode signature with WinVerifyTrust (the whole chain, revocation included) and that
// the signer's certificate names `publisher` exactly (its simple display name).
// Empty when both hold; else why not, in English.
[[nodiscard]] std::wstring verifyAuthenticodePublisher(const std::wstring &path, const std::wstring &publisher);

// The simple display name of the certificate that signed the file, after a successful WinVerifyTrust; empty
// when the file carries no valid signature.
[[nodiscard]] std::wstring authenticodeSigner(const std::wstring &path, std::wstring *reason = nullptr);

/*
 * Asks Windows whether a file's signature is valid, then compares the signer's name with the
 * expected publisher. verifyAuthenticodePublisher calls authenticodeSigner, which yields a name
 * only after WinVerifyTrust succeeds and otherwise fills the reason, if one is wanted. An empty
 * string means opposite things: failure from authenticodeSigner, success from
 * verifyAuthenticodePublisher.
 */
#include "Authenticode.h"

#include "WinErrorText.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

namespace {

std::wstring trustFailureText(LONG status)
{
    switch (status) {
    case TRUST_E_NOSIGNATURE:
        return L"the file is not signed";
    case TRUST_E_BAD_DIGEST:
        return L"the file was changed after it was signed";
    case CERT_E_UNTRUSTEDROOT:
    case CERT_E_CHAINING:
        return L"the signature does not lead to a trusted authority";
    case CERT_E_EXPIRED:
        return L"the signing certificate has expired";
    case CERT_E_REVOKED:
        return L"the signing certificate was revoked";
    case TRUST_E_EXPLICIT_DISTRUST:
        return L"the signature is explicitly distrusted";
    default:
        return L"the signature is not valid: " + winErrorText(static_cast<DWORD>(status));
    }
}

} // namespace

std::wstring authenticodeSigner(const std::wstring &path, std::wstring *reason)
{
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof file;
    file.pcwszFilePath = path.c_str();

    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    // Keeps the verification state open after the call, so that the signer can be read through
    // hWVTStateData; the closing call below releases it.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT | WTD_SAFER_FLAG;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    std::wstring signer;
    if (status == ERROR_SUCCESS) {
        CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR *signature = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        // Entry 0 of the chain is the signer's own certificate; its issuers follow.
        const CERT_CONTEXT *certificate = signature && signature->csCertChain > 0 && signature->pasCertChain
            ? signature->pasCertChain[0].pCert
            : nullptr;
        if (certificate) {
            wchar_t name[512] = {};
            const DWORD length =
                CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, 512);
            // The length counts the terminating null, so 1 means no name: "Abc" gives 4, and 3
            // characters are kept.
            if (length > 1)
                signer.assign(name, length - 1);
        }
        if (signer.empty() && reason)
            *reason = L"the signer's certificate names no one";
    } else if (reason) {
        *reason = trustFailureText(status);
    }
    // Needed after a failed check too, as that call can also leave state behind. The certificate
    // belongs to this state, so its name is copied out first.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return signer;
}

std::wstring verifyAuthenticodePublisher(const std::wstring &path, const std::wstring &publisher)
{
    if (publisher.empty())
        return L"no publisher to check against";
    std::wstring reason;
    const std::wstring signer = authenticodeSigner(path, &reason);
    if (signer.empty())
        return reason;
    // The match is exact and case-sensitive: "Abc" differs from both "ABC" and "Abc Ltd".
    if (signer != publisher)
        return L"the file is signed by \"" + signer + L"\", not by \"" + publisher + L"\"";
    return {};
}

// Starting a downloaded installer: by its full path, in its own folder, with no arguments; anything else refused.
// And the Authenticode check of a file that carries no signature.

#include "Authenticode.h"
#include "InstallerStart.h"
#include "TestHarness.h"

#include <windows.h>
#include <wincrypt.h>

#include <string>

namespace {

// The last backslash is cut off together with the file name, so callers put their own in front of
// a name: "C:\t\a.exe" gives "C:\t".
std::wstring exeFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path);
    return text.substr(0, text.find_last_of(L'\\'));
}

// The process id in the name keeps runs at the same time apart. GetTempPathW ends its path with a
// backslash, so the name follows directly. CreateDirectoryW fails on a folder that is already
// there; that is ignored and the folder is used again.
std::wstring freshFolder(const wchar_t *name)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    // A started.txt left in a reused folder would be read as the result of the new start, and the
    // refusal test would take it for a start that should not have happened.
    DeleteFileW((folder + L"\\started.txt").c_str());
    return folder;
}

// Polls for up to 200 × 50 ms, ten seconds, because the started process writes the file in its own
// time. The result is empty when the file does not appear or cannot be opened, so a caller's
// comparison fails instead of hanging.
std::wstring readStarted(const std::wstring &folder)
{
    const std::wstring file = folder + L"\\started.txt";
    for (int i = 0; i < 200 && GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    // The file can be seen as soon as it is created, possibly before its text is in it; this pause
    // gives the writer time to finish.
    Sleep(100);
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    char bytes[4096] = {};
    DWORD read = 0;
    ReadFile(handle, bytes, sizeof bytes - 1, &read, nullptr);
    CloseHandle(handle);
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so a buffer of that many
    // characters is enough. The second step cuts it to the real length: "é" is two bytes but one
    // character. When nothing was read the conversion returns 0 and the text stays empty.
    std::wstring content(read, L'\0');
    content.resize(MultiByteToWideChar(CP_UTF8, 0, bytes, int(read), content.data(), int(content.size())));
    // A byte order mark survives the decoding as the character U+FEFF and would spoil the
    // comparison with the folder's path.
    if (!content.empty() && content.front() == 0xFEFF)
        content.erase(0, 1);
    return content;
}

} // namespace

TEST(starts_by_full_path_in_its_own_folder_without_arguments)
{
    const std::wstring folder = freshFolder(L"orlisk_installer_");
    const std::wstring installer = folder + L"\\OrliskFocus_Setup_v1.5.0.exe";
    // The helper is copied under an installer's name into a folder other than its own, so the
    // folder it reports shows where it was started and not where it was built.
    REQUIRE(CopyFileW((exeFolder() + L"\\win_cwd_helper.exe").c_str(), installer.c_str(), FALSE));
    // An empty text stands for success here; a failure comes back as its message.
    CHECK(startInstaller(installer).empty());
    // Waiting for the report comes before the clean-up, which takes away the executable and the
    // folder it runs in.
    const std::wstring started = readStarted(folder);
    CHECK(started == folder + L"|1");
    DeleteFileW(installer.c_str());
    DeleteFileW((folder + L"\\started.txt").c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(refuses_what_is_not_a_full_path)
{
    const std::wstring folder = freshFolder(L"orlisk_relative_");
    const std::wstring installer = folder + L"\\OrliskFocus_Setup_v1.5.0.exe";
    // A real executable has to be in place, otherwise the calls below could fail just because
    // there is nothing to start.
    REQUIRE(CopyFileW((exeFolder() + L"\\win_cwd_helper.exe").c_str(), installer.c_str(), FALSE));
    // From the installer's own folder, its bare name would be found there: it is refused all the same.
    SetCurrentDirectoryW(folder.c_str());
    CHECK(!startInstaller(L"OrliskFocus_Setup_v1.5.0.exe").empty());
    CHECK(!startInstaller(L".\\OrliskFocus_Setup_v1.5.0.exe").empty());
    // Rooted but without a drive: Windows would complete it from the current drive.
    CHECK(!startInstaller(L"\\OrliskFocus_Setup_v1.5.0.exe").empty());
    // A drive without a backslash means the current directory of that drive, so with the temporary
    // folder on C: this too would lead to the copied file.
    CHECK(!startInstaller(L"C:OrliskFocus_Setup_v1.5.0.exe").empty());
    // This one names the existing file in full, and is refused for its prefix.
    CHECK(!startInstaller(L"\\\\?\\" + installer).empty());
    // A double quote cannot be part of a Windows file name, and inside a quoted command line it
    // would end the path early.
    CHECK(!startInstaller(folder + L"\\a\" b.exe").empty());
    // A process started by mistake needs a moment to write its file; without the pause the next
    // check could pass too soon.
    Sleep(300);
    CHECK(GetFileAttributesW((folder + L"\\started.txt").c_str()) == INVALID_FILE_ATTRIBUTES);
    // Windows does not remove a folder that is a process's current directory, so the test steps
    // out of it first.
    SetCurrentDirectoryW(exeFolder().c_str());
    DeleteFileW(installer.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(a_missing_installer_gives_the_systems_error)
{
    // The path has the accepted form, so what is missing is the file. Only the presence of a text
    // is checked, as the system's wording depends on its language.
    const std::wstring error = startInstaller(L"C:\\no\\such\\folder\\OrliskFocus_Setup_v1.5.0.exe");
    CHECK(!error.empty());
}

TEST(authenticode_refuses_an_unsigned_or_missing_file)
{
    const std::wstring helper = exeFolder() + L"\\win_cwd_helper.exe";
    const std::wstring unsigned_ = verifyAuthenticodePublisher(helper, L"Orlisk Test Publisher");
    std::wprintf(L"  unsigned file: %ls\n", unsigned_.c_str());
    CHECK(!unsigned_.empty());
    CHECK(authenticodeSigner(helper).empty());
    CHECK(!verifyAuthenticodePublisher(exeFolder() + L"\\no_such_file.exe", L"Orlisk Test Publisher").empty());
    // An unsigned file has an empty signer, so a plain comparison with an empty publisher would
    // match. The empty name must be refused by itself.
    CHECK(!verifyAuthenticodePublisher(helper, L"").empty());
}
#ifdef HAVE_SIGNED_HELPER
namespace {

// The test authority in the current user's root store while it lives.
class TrustedTestAuthority
{
public:
    // Each step that fails leaves m_added null, and added() is how the test learns of it. The
    // current user's store is used, which needs no administrator rights.
    TrustedTestAuthority()
    {
        HANDLE file = CreateFileW((exeFolder() + L"\\test_ca.der").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return;
        BYTE der[8192];
        DWORD size = 0;
        ReadFile(file, der, sizeof der, &size, nullptr);
        CloseHandle(file);
        m_store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
        // Replacing an existing entry lets the test run again after a run that ended before its
        // destructor could take the certificate out.
        if (m_store)
            CertAddEncodedCertificateToStore(m_store, X509_ASN_ENCODING, der, size, CERT_STORE_ADD_REPLACE_EXISTING,
                                             &m_added);
    }
    ~TrustedTestAuthority()
    {
        // The certificate goes first, while the store it belongs to is still open.
        if (m_added)
            CertDeleteCertificateFromStore(m_added); // frees the context too
        if (m_store)
            CertCloseStore(m_store, 0);
    }
    [[nodiscard]] bool added() const { return m_added != nullptr; }

private:
    HCERTSTORE m_store = nullptr;
    PCCERT_CONTEXT m_added = nullptr;
};

} // namespace

TEST(authenticode_reads_the_signature_of_a_signed_file)
{
    const std::wstring signedFile = exeFolder() + L"\\signed_helper.exe";
    const std::wstring tampered = exeFolder() + L"\\tampered_helper.exe";
    // Under an authority nobody trusts, Windows refuses the file (CERT_E_UNTRUSTEDROOT); Wine's trust provider
    // does not check the root and accepts it, so that refusal is only seen on Windows. Printed for the record.
    const std::wstring untrusted = verifyAuthenticodePublisher(signedFile, L"Orlisk Test Publisher");
    std::wprintf(L"  signed, unknown authority: %ls\n", untrusted.empty() ? L"accepted" : untrusted.c_str());

    // Created only after the untrusted check above, which would otherwise already find the
    // authority in the store. It stays trusted until the end of this scope, so the checks below
    // depend on it.
    TrustedTestAuthority authority;
    REQUIRE(authority.added());
    std::wstring reason;
    const std::wstring signer = authenticodeSigner(signedFile, &reason);
    std::wprintf(L"  signed, trusted authority: signer \"%ls\" %ls\n", signer.c_str(), reason.c_str());
    CHECK(signer == L"Orlisk Test Publisher");
    CHECK(verifyAuthenticodePublisher(signedFile, L"Orlisk Test Publisher").empty());
    const std::wstring other = verifyAuthenticodePublisher(signedFile, L"Someone Else");
    // A valid signature by another publisher is refused with the real signer in the message, which
    // shows that the name was compared and not merely that the check failed.
    CHECK(other.find(L"signed by \"Orlisk Test Publisher\"") != std::wstring::npos);
    // Changed after signing: refused whoever signed it.
    const std::wstring changed = verifyAuthenticodePublisher(tampered, L"Orlisk Test Publisher");
    std::wprintf(L"  changed after signing: %ls\n", changed.empty() ? L"accepted" : changed.c_str());
    CHECK(!changed.empty());
}
#endif

TEST_MAIN()

#!/bin/sh
# Signs a copy of the stand-in installer with a code-signing certificate of a test authority made here (openssl,
# osslsigncode): signed_helper.exe, its authority test_ca.der, and a copy changed after signing, tampered_helper.exe.
# Test-only keys, made anew at each build; nothing of the product's.
#   sign_test_installer.sh <unsigned exe> <output folder>
set -eu
in=$1
out=$2
mkdir -p "$out"
cd "$out"
cat > codesign.ext <<'EXT'
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=codeSigning
EXT
openssl req -x509 -newkey rsa:2048 -nodes -keyout test_ca.key -out test_ca.pem -days 3650 \
    -subj "/CN=Orlisk Test Code Authority" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout publisher.key -out publisher.csr -subj "/CN=Orlisk Test Publisher" 2>/dev/null
openssl x509 -req -in publisher.csr -CA test_ca.pem -CAkey test_ca.key -CAcreateserial -out publisher.pem \
    -days 3650 -extfile codesign.ext 2>/dev/null
openssl x509 -in test_ca.pem -outform DER -out test_ca.der
rm -f signed_helper.exe
osslsigncode sign -certs publisher.pem -key publisher.key -n "Test installer" -h sha256 \
    -in "$in" -out signed_helper.exe >/dev/null
# One byte of the program changed after signing (in the DOS stub's text, which the signature covers).
cp signed_helper.exe tampered_helper.exe
printf 'X' | dd of=tampered_helper.exe bs=1 seek=80 conv=notrunc 2>/dev/null

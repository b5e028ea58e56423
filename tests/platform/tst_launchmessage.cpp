// The launch message: what a later launch writes and which bytes the running instance accepts.

#include "LaunchMessage.h"
#include "SingleInstanceLimits.h"

#include <QTest>

// Checks encodeLaunchMessage and decodeLaunchMessage directly, with no socket or second process.
// Each test slot runs once for every row its _data partner adds, and fetches the columns by name
// and type. The encode rows are checked in both directions, while the decode rows add accepted
// spellings that differ from the compact form and bytes that must give no value.
class TestLaunchMessage : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
};

void TestLaunchMessage::encode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no arguments") << QStringList() << QByteArray("[]");
    QTest::newRow("compact") << QStringList{"--a", "b c"} << QByteArray(R"(["--a","b c"])");
    QTest::newRow("non-ASCII as UTF-8")
        << QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("\u0623\u0648\u0631")}
        << QByteArray("[\"caf\xc3\xa9\",\"\xd8\xa3\xd9\x88\xd8\xb1\"]");
    // The expected text is a raw string, so its \n is a backslash and a letter, while the argument
    // holds a real line break.
    QTest::newRow("escapes") << QStringList{"a\"b\\c\nd"} << QByteArray(R"(["a\"b\\c\nd"])");
}

void TestLaunchMessage::encode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QCOMPARE(encodeLaunchMessage(arguments), message);
    // The same bytes must decode to the same list, so each encode row also guards the round trip.
    QCOMPARE(decodeLaunchMessage(message), std::optional<QStringList>(arguments));
}

void TestLaunchMessage::decode_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("arguments");

    // The brackets and quotes take 4 bytes, so a size of 10 gives six letters between them. A size
    // below 4 would make the count negative.
    const auto ofSize = [](std::size_t size) {
        return "[\"" + QByteArray(qsizetype(size) - 4, 'a') + "\"]";
    };
    QTest::newRow("empty array") << QByteArray("[]") << true << QStringList();
    QTest::newRow("surrounding blanks") << QByteArray(" [\"x\"]\n") << true << QStringList{"x"};
    // Nested arrays and objects arrive as one argument each, holding their compact JSON text.
    QTest::newRow("non-strings become text")
        << QByteArray(R"([1,2.5,true,null,[1,"a"],{"k":"v"}])") << true
        << QStringList{"1", "2.5", "true", "null", R"([1,"a"])", R"({"k":"v"})"};
    QTest::newRow("largest accepted") << ofSize(kMaxLaunchMessageBytes) << true
                                      << QStringList{QString(qsizetype(kMaxLaunchMessageBytes) - 4, 'a')};

    const QStringList none;
    // One byte over the limit and otherwise well formed, so only its length can get it refused.
    QTest::newRow("too long") << ofSize(kMaxLaunchMessageBytes + 1) << false << none;
    QTest::newRow("no bytes") << QByteArray() << false << none;
    QTest::newRow("invalid UTF-8 byte") << QByteArray("[\"\xff\"]") << false << none;
    QTest::newRow("truncated UTF-8") << QByteArray("[\"\xc3\"]") << false << none;
    // The bytes c0 af spell a slash in two bytes where UTF-8 allows only one.
    QTest::newRow("overlong UTF-8") << QByteArray("[\"\xc0\xaf\"]") << false << none;
    QTest::newRow("UTF-8 surrogate") << QByteArray("[\"\xed\xa0\x80\"]") << false << none;
    QTest::newRow("unterminated array") << QByteArray("[\"a\"") << false << none;
    QTest::newRow("not JSON") << QByteArray("hello") << false << none;
    QTest::newRow("trailing garbage") << QByteArray("[]x") << false << none;
    QTest::newRow("object") << QByteArray(R"({"a":1})") << false << none;
    QTest::newRow("string") << QByteArray(R"("a")") << false << none;
    QTest::newRow("number") << QByteArray("42") << false << none;
}

void TestLaunchMessage::decode()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, accepted);
    QFETCH(QStringList, arguments);
    const std::optional<QStringList> decoded = decodeLaunchMessage(message);
    QCOMPARE(decoded.has_value(), accepted);
    // A refused message holds no list to dereference, and its row's arguments column is only a
    // filler.
    if (accepted)
        QCOMPARE(*decoded, arguments);
}

QTEST_GUILESS_MAIN(TestLaunchMessage)
#include "tst_launchmessage.moc"

/*
 * Tests a gateway address text with increasing strictness, each test first calling the weaker one,
 * and reduces a port text to its leading number.
 */
#include "widgets/common/GatewayAddress.h"

#include "platform/TextNumber.h"

#include <QList>
#include <QStringView>

namespace GatewayAddress {

namespace {

bool isDigits(QStringView part)
{
    if (part.isEmpty() || part.size() > 3)
        return false;
    for (QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool hasServerIpForm(const QString& text)
{
    // The split keeps empty parts, so 192.168..1 still counts as four and is refused by isDigits
    // for its empty third part.
    const auto parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (QStringView p : parts)
        if (!isDigits(p))
            return false;
    return true;
}

QString checkedServerIp(const QString& text)
{
    return hasServerIpForm(text) ? text : defaultHost();
}

bool isConnectableIPv4(const QString& text)
{
    if (!hasServerIpForm(text))
        return false;
    for (QStringView p : QStringView(text).split(QLatin1Char('.'))) {
        if (p.size() > 1 && p.front() == QLatin1Char('0'))
            return false;
        // The form test leaves one to three decimal digits here, so toInt can neither fail nor
        // overflow.
        if (p.toInt() > 255)
            return false;
    }
    return true;
}

bool isUnicastIPv4(const QString& text)
{
    if (!isConnectableIPv4(text))
        return false;
    const int first = QStringView(text).left(text.indexOf(QLatin1Char('.'))).toInt();
    return first != 0 && first < 224;
}

QString normalisedPort(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Fifteen significant digits write a whole number of up to fifteen digits without a point or
    // exponent.
    return QString::number(TextNumber::leadingNumber(text), 'g', 15);
}

} // namespace GatewayAddress

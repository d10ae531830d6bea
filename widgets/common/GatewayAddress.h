#pragma once

#include <QString>

// The gateway address of a device widget: the form the `ServerIp` setter
// accepts, the stricter test a host must pass before a frame goes to it, and
// the port text.
namespace GatewayAddress {

inline const QString& defaultHost()
{
    static const QString h = QStringLiteral("127.0.0.1");
    return h;
}
inline const QString& defaultPort()
{
    static const QString p = QStringLiteral("20000");
    return p;
}

// Four parts separated by ".", each one to three decimal digits. No range is
// tested: 999.1.1.1 has the form, 192.168..1 and a.b.c.d do not.
bool hasServerIpForm(const QString& text);

// What the `ServerIp` setter stores: the text itself when it has the form,
// otherwise the default host.
QString checkedServerIp(const QString& text);

// True only for a dotted IPv4 address that names one host unambiguously:
// four parts of 0 to 255 without leading zeros. A stored address may lack
// that (read from a project, given by discovery, or "010.1.1.1", which the
// network layer would read as octal); such a text is never dialled.
bool isConnectableIPv4(const QString& text);

// True for a connectable address of one host: not 0.x.x.x (this network),
// not a multicast group (224–239) and not reserved or broadcast (240–255).
bool isUnicastIPv4(const QString& text);

// What the `PortIp` setter stores: the text of the leading number of the
// text ("20001x" -> "20001", "abc" -> "0"). An empty text gives an empty
// result: the setter then keeps the previous port.
QString normalisedPort(const QString& text);

} // namespace GatewayAddress

#pragma once

#include <QString>
#include <array>

// The product configuration: read once at start from the enciphered file
// Infosw.xml beside the executable.
class APPConfig
{
public:
    static constexpr int TableSize = 31; // web addresses and companion functions 0..30

    QString AppName;
    QString V_MAJOR;
    QString V_MINOR;
    QString V_BUILD;
    QString Target;        // edition target, e.g. "HOME" or "BUILDING"
    QString WorkFolder;    // folder under the common data folder
    QString DocsFolder;    // folder under the user's documents
    QString ProjectExt;    // project file extension, without the dot
    bool ReducedLimits = false; // the edition runs with the reduced capacity limits

    int major() const { return V_MAJOR.toInt(); }
    int minor() const { return V_MINOR.toInt(); }
    int revision() const { return V_BUILD.toInt(); }
    // "major.minor.revision"
    QString version() const;
    // AppName + "_" + major and minor version as two digits each ("Custovar10_0100").
    QString versionedName() const;

    // Web addresses: entry 1 home page, 4 product range, 5 maker's site.
    void GetURL(int WhichURL, QString& URL, QString& NameURL) const;
    void SetURL(int WhichURL, const QString& URL, const QString& NameURL);

    QString GetFunctionName(int Id_Function) const;
    QString GetFunctionPath(int Id_Function) const;
    // Where the companion's path is looked up: registry key and value name.
    QString GetFunctionRegKey(int Id_Function) const;
    void SetFunctionName(int Id_Function, const QString& name);
    void SetFunctionPath(int Id_Function, const QString& path);
    void SetFunctionRegKey(int Id_Function, const QString& key);

    // Fills the object from the deciphered XML; false when the document is
    // not a product configuration.
    bool loadXml(const QByteArray& xml);

private:
    struct Url { QString url, name; };
    struct Function { QString name, path, regKey; };
    std::array<Url, TableSize> m_urls{};
    std::array<Function, TableSize> m_functions{};
};

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gives a test its own folders: CUSTOVAR_HOME points at a fresh temporary
// root, the program state is reset, message boxes are answered by a hook
// that records them (answer with `answer`).
class TestHome : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString root() const { return m_dir.path(); }
    QString path(const QString& rel) const { return m_dir.path() + QLatin1Char('/') + rel; }
    // Writes a file (creating folders) and returns its path.
    QString writeFile(const QString& rel, const QByteArray& content) const;
    QByteArray readFile(const QString& path) const;
    // Sets up the product configuration and folders as a start would.
    void startProgramCore();
    // After startProgramCore: puts the English pack into the program folder
    // and loads it, so GetResString gives the English texts.
    void loadEnglishPack();
    // The program folder ($CUSTOVAR_HOME/program), created; copies the named
    // pack libraries into it from the build (bin folder, else test packs).
    QString programFolderWith(const QStringList& packFiles);

    struct Shown
    {
        QString prompt;
        int style;
        QString title;
    };
    QList<Shown> shown;
    int answer = 1;

    // Runs the clean-up of left-behind temporary files over folder in another
    // process of the program (target cleanup_instance); how many files went.
    // The files seenOld are first given a last write days ago, as the clock
    // of an instance on another machine sharing the folder may tell.
    static int cleanUpAsAnotherInstance(const QString& folder, const QStringList& seenOld = {});

    // The build's bin folder (Infosw.xml, language packs, tools).
    static QString binDir();
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
};

#include "app/frmWait.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "platform/PlainText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

frmWait::frmWait(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_main(mainWindow ? mainWindow : gl().glMainWindow.data())
{
    setObjectName(QStringLiteral("frmWait"));
    setTag(this, 2006);
    setMinimumWidth(380);

    lblMain = PlainText::label(new QLabel(this));
    lblMain->setObjectName(QStringLiteral("lblMain"));
    QFont f = lblMain->font();
    f.setBold(true);
    lblMain->setFont(f);
    lblAction = PlainText::label(new QLabel(this));
    lblAction->setObjectName(QStringLiteral("lblAction"));
    pbr1 = new QProgressBar(this);
    pbr1->setObjectName(QStringLiteral("pbr1"));
    Animation1 = new QProgressBar(this);
    Animation1->setObjectName(QStringLiteral("Animation1"));
    Animation1->setRange(0, 0);
    Animation1->setTextVisible(false);
    Animation1->setMaximumHeight(8);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    setTag(cmdCancel, 1451);
    connect(cmdCancel, &QPushButton::clicked, this, [] { gl().glCancel = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMain);
    layout->addWidget(lblAction);
    layout->addWidget(Animation1);
    layout->addWidget(pbr1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    cmdCancel->setVisible(!gl().glSkinApplying);
    LocalizeForm(this);
    lblMain->clear();
    lblAction->clear();
    // Disabling the owner would disable a child window too, so the owner is
    // the window system's transient parent instead of the Qt parent.
    if (m_main) {
        // Disabling the owner takes the keyboard from the widget that has
        // it (and, once the owner is active again, Qt gives it to the first
        // widget that takes it): it goes back there when this window goes.
        if (QWidget* keys = QApplication::focusWidget(); keys && m_main->window() == keys->window())
            m_keyboard = keys;
        m_main->setEnabled(false);
        winId();
        if (QWindow* owner = m_main->window()->windowHandle())
            windowHandle()->setTransientParent(owner);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_loaded = true;
}

frmWait::~frmWait() { unload(); }

void frmWait::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    QApplication::restoreOverrideCursor();
    hide();
    if (m_main) {
        m_main->setEnabled(true);
        m_main->show();
        if (m_keyboard && m_keyboard->isVisible() && m_keyboard->isEnabled())
            m_keyboard->setFocus(Qt::OtherFocusReason);
    }
}

void frmWait::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_main) {
        const QRect g = m_main->window()->frameGeometry();
        move(g.center() - rect().center());
    }
}

void frmWait::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

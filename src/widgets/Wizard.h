#pragma once

#include "widgets/Form.h"
#include "widgets/HelpLauncher.h"

#include <QWizard>

/// A wizard in the product's look, whose Help button and F1 open one topic.
class CWizard : public QWizard {
public:
    CWizard(const QString& title, const THelpTopic& topic, QWidget* parent);

    /// Whose Help button and F1 open the topic of the page shown, counted from 0.
    CWizard(const QString& title, const std::function<THelpTopic(int page)>& topic, QWidget* parent);
};

/// A step of a wizard: a heading, a line of explanation and a form.
class CWizardPage : public QWizardPage {
public:
    CWizardPage(const QString& title, const QString& subTitle);

    CForm& Form() { return *m_form; }

private:
    CForm* m_form;
};

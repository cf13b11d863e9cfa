#pragma once
// The admin account.
#include <QString>

struct Admin_Account {
    QString Admin_Email;
    QString Admin_Password; // stored form (salted hash), never the typed text
};

extern Admin_Account G_Admin;

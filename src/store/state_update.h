#pragma once
// The update hand-off and the maker's addresses.
#include <QString>

struct Update_Hand_Off {
    QString Download_Url;
    QString Download_File;
    double Download_Expected_Size = 0;
    int Update_Size = 0; // bytes
    bool Update_Cancel = false;
    QString Update_Files_Hash; // 32 lowercase hex digits or empty
    QString Update_Server;     // https base address of the maker's web server
    QString Support_Address;   // maker's support e-mail address
};

extern Update_Hand_Off G_Update;

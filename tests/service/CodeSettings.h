#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// The editor's settings in a folder of their own, empty at first, with the names that App gives.
class CodeSettings {
public:
    // mkpasswd -m sha-512: 12345678 and 2468.
    static constexpr char kAdminHash[] =
        "$6$k0rVaNeSaLt12345$VMPhvESvAVz3xYWXpmpfhqWwvQqgW2i/QEtLIyTrF9CEGkYy1R/GZOCpzocutkn9wXZXmxr2P8eGW/"
        "mcSFgKi1";
    static constexpr char kServiceHash[] =
        "$6$k0rVaNeSaLt2468$5Epgk6pykDCk9tHpPJQhtv19zyzvg6lhzCrh4../5pLgJEBZcv.2pmdgNG9D1/"
        "wjqK8Vdc8NjzvLirvrzRZe3.";
    static constexpr char kAdminCode[] = "12345678";
    static constexpr char kServiceCode[] = "2468";

    CodeSettings() {
        QCoreApplication::setOrganizationName("Halveno");
        QCoreApplication::setApplicationName("Korvane Editor");
        EXPECT_TRUE(dir_.isValid() && QDir(dir_.path()).mkpath("system"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir_.filePath("system"));
    }

    void Set(const QString& key, const QString& value) {
        QSettings settings;
        settings.setValue(key, value);
    }

    void SetBoth() {
        Set("AdminCode", kAdminHash);
        Set("ServiceCode", kServiceHash);
    }

    void Clear() {
        QSettings settings;
        settings.clear();
    }

    // The file as a person writes it with an editor.
    void WriteFile(const QByteArray& text) {
        ASSERT_TRUE(QDir(dir_.path()).mkpath("Halveno"));
        QFile file(dir_.filePath("Halveno/Korvane Editor.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir dir_;
};

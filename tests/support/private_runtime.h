#pragma once
// A runtime folder of the test's own, for as long as the object lives: the test and the partners
// it starts meet there, and never meet the user's worksheet.
#include <QTemporaryDir>

namespace testing_support {

class PrivateRuntime {
public:
    PrivateRuntime() { qputenv(kSetting, dir_.path().toLocal8Bit()); }
    ~PrivateRuntime() { previous_.isEmpty() ? qunsetenv(kSetting) : qputenv(kSetting, previous_); }

private:
    static constexpr char kSetting[] = "XDG_RUNTIME_DIR";
    QByteArray previous_ = qgetenv(kSetting);
    QTemporaryDir dir_;
};

} // namespace testing_support

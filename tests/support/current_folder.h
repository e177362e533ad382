#pragma once
// A temporary folder that is the program's current one for as long as it lives.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class CurrentFolder {
    const std::filesystem::path before_ = std::filesystem::current_path();
    QTemporaryDir temporary_;

public:
    // A name that ends in "/" is made a folder, any other an empty file.
    CurrentFolder(std::initializer_list<std::string> names)
    {
        std::filesystem::current_path(path);
        for (const std::string& name : names) {
            if (name.ends_with('/'))
                std::filesystem::create_directories(name);
            else
                std::ofstream{name};
        }
    }
    ~CurrentFolder()
    {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(path); // Qt can't remove a name that is not UTF-8
    }

    const std::filesystem::path path = std::filesystem::canonical(temporary_.path().toStdString());
};

} // namespace testing_support

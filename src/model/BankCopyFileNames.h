#pragma once

#include <string>

// The editor's copies of the instrument's banks, kept in the preferences
// folder between runs.
namespace Declaration_Module {

inline std::string Data_User_File_Name()
{
    return "qvm5_user.dat";
}

inline std::string Data_Factory_File_Name()
{
    return "qvm5_factory.dat";
}

} // namespace Declaration_Module

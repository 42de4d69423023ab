/*
 * Gives a test a folder of its own that goes with the object, and helpers that read and write
 * whole files in one call.
 */
#include "support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

#include <wx/ffile.h>

ScratchFolder::ScratchFolder() : ScratchFolder(std::filesystem::temp_directory_path().string())
{
}

ScratchFolder::ScratchFolder(const std::string& parent)
{
    std::string pattern = (std::filesystem::path(parent) / "te-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer, which afterwards holds
    // the real name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // A test may have taken rights away from the folder, and without them its entries could not be
    // removed. The error_code forms keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This catches a failed open too, as writing to an unopened stream leaves it failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, so CStandInUnit::GetReceived finds no messages
    // before the unit's file exists.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

wxString ScratchFolder::WriteFile(const wxString& name, const wxString& text) const
{
    const wxString path = GetPath() + "/" + name;
    wxFFile file(path, "w");
    file.Write(text);
    return path;
}

#pragma once

#include "platform/zip/ZipWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace themestest {

// Builds a themes package as the delivery network serves it: an IMS manifest whose organisation items
// are the groups, themes and theme parts, and one content-XML document per media resource whose URL
// points at the media's address.
class ThemesPackage {
public:
    struct Item {
        std::string title;
        std::string resource;  // the identifier of a resource, or empty
        std::vector<Item> children;
        std::string description;
        bool hasDescription = false;
    };

    static Item node(std::string title, std::vector<Item> children = {}) { return {std::move(title), {}, std::move(children)}; }
    static Item part(std::string title, std::string resource) { return {std::move(title), std::move(resource), {}}; }
    static Item colour(std::string values)
    {
        Item item{"colour", {}, {}};
        item.description = std::move(values);
        item.hasDescription = true;
        return item;
    }

    // A picture resource; width or height below 0 leave the size out of its content XML.
    void picture(const std::string& id, const std::string& logicalName, const std::string& url, double width, double height)
    {
        std::string xml = "<image><logicalTitle>" + logicalName + "</logicalTitle><title>" + logicalName + "</title>"
            + "<type>content_image</type><URL>" + url + "</URL>";
        if (width >= 0 && height >= 0)
            xml += "<width>" + number(width) + "</width><height>" + number(height) + "</height>";
        xml += "<duration>0</duration></image>";
        resource(id, logicalName, "content_image", xml);
    }
    void sound(const std::string& id, const std::string& logicalName, const std::string& url, int duration)
    {
        resource(id, logicalName, "content_sound",
            "<sound><logicalTitle>" + logicalName + "</logicalTitle><title>" + logicalName
                + "</title><type>content_sound</type><URL>" + url + "</URL><width>0</width><height>0</height><duration>"
                + std::to_string(duration) + "</duration></sound>");
    }

    void setGroups(std::vector<Item> groups) { m_groups = std::move(groups); }
    void setRootType(std::string type) { m_rootType = std::move(type); }

    std::string manifest() const
    {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
                           "xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_v1p2\" xmlns:tovrand=\"urn:tovrand:content\" "
                           "identifier=\"THEMES\" tovrand:contentType=\""
            + m_rootType + "\">"
            + "<metadata><imsmd:lom><imsmd:general><imsmd:identifier>themes_root</imsmd:identifier>"
              "<imsmd:title><imsmd:langstring>Themes</imsmd:langstring></imsmd:title></imsmd:general></imsmd:lom></metadata>"
              "<organizations default=\"ORG\"><organization identifier=\"ORG\">";
        int serial = 0;
        for (const auto& group : m_groups)
            text += itemXML(group, serial);
        text += "</organization></organizations><resources>";
        for (const auto& [id, name, type, path] : m_resources)
            text += "<resource identifier=\"" + id + "\" type=\"webcontent\" href=\"" + path + "\" tovrand:contentType=\""
                + type + "\"><metadata><imsmd:identifier>" + name + "</imsmd:identifier></metadata></resource>";
        text += "</resources></manifest>";
        return text;
    }

    std::string zip() const
    {
        platform::zip::ZipWriter writer;
        EXPECT_TRUE(writer.addEntry("imsmanifest.xml", manifest()).ok());
        for (const auto& [path, content] : m_documents)
            EXPECT_TRUE(writer.addEntry(path, content).ok()) << path;
        auto bytes = writer.toBytes();
        EXPECT_TRUE(bytes.ok());
        return std::string(bytes.value().begin(), bytes.value().end());
    }

private:
    struct Resource {
        std::string id, logicalName, contentType, path;
    };

    static std::string number(double value)
    {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    }

    void resource(const std::string& id, const std::string& logicalName, const std::string& type, const std::string& xml)
    {
        const std::string path = "resources/" + id + ".xml";
        m_resources.push_back({id, logicalName, type, path});
        m_documents.emplace_back(path, xml);
    }

    static std::string itemXML(const Item& item, int& serial)
    {
        std::string text = "<item identifier=\"I" + std::to_string(++serial) + "\"";
        if (!item.resource.empty())
            text += " identifierref=\"" + item.resource + "\"";
        text += "><title>" + item.title + "</title>";
        if (item.hasDescription)
            text += "<metadata><imsmd:description><imsmd:langstring>" + item.description
                + "</imsmd:langstring></imsmd:description></metadata>";
        for (const auto& child : item.children)
            text += itemXML(child, serial);
        return text + "</item>";
    }

    std::string m_rootType = "content_activity_root_clipart";
    std::vector<Item> m_groups;
    std::vector<Resource> m_resources;
    std::vector<std::pair<std::string, std::string>> m_documents;
};

}  // namespace themestest

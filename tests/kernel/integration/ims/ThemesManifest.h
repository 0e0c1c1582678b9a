#pragma once

#include <string>

namespace test {

// A themes-like package manifest: a clipart root with one group of an overlay picture, a music track,
// a clip without href and a dangling reference, and an item whose resource is a structure root.
// `prefixed` writes the package namespace with a prefix and the other two with unusual prefixes.
inline std::string themesManifest(bool prefixed)
{
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<cp:manifest xmlns:cp="http://www.imsglobal.org/xsd/imscp_v1p1" xmlns:md="http://www.imsglobal.org/xsd/imsmd_v1p2"
    xmlns:tv="urn:tovrand:content" identifier="MANIFEST1" tv:contentType="content_activity_root_clipart"
    tv:contentItemId="900" tv:contentRevisionId="12x" tv:creatorUserName="Ann%20Lee" tv:creatorUserId="5"
    tv:exportSize="1234">
  <cp:metadata>
    <md:lom><md:general>
      <md:identifier>themes</md:identifier>
      <md:title><md:langstring xml:lang="en">Themes</md:langstring></md:title>
      <md:description><md:langstring>All themes</md:langstring></md:description>
    </md:general></md:lom>
  </cp:metadata>
  <cp:organizations default="ORG">
    <cp:organization identifier="ORG">
      <cp:title>ignored</cp:title>
      <cp:metadata>
        <tv:itemProperties>
          <tv:property tv:propertyName="version" tv:dataType="number">3</tv:property>
        </tv:itemProperties>
      </cp:metadata>
      <cp:item identifier="group1" tv:objectType="themeGroup" tv:contentItemId="31">
        <cp:title>Group one</cp:title>
        <cp:metadata>
          <tv:languages><cp:en_US>Gruppe en</cp:en_US></tv:languages>
          <md:description><md:langstring>First group</md:langstring></md:description>
          <tv:itemProperties>
            <tv:property tv:propertyName="color" tv:dataType="string">red</tv:property>
            <tv:property tv:propertyName="color" tv:dataType="string">blue</tv:property>
          </tv:itemProperties>
        </cp:metadata>
        <cp:item identifier="overlay1" identifierref="R_IMG"><cp:title>Overlay</cp:title></cp:item>
        <cp:item identifier="music1" identifierref="R_SND"><cp:title>Music</cp:title></cp:item>
        <cp:item identifier="clip1" identifierref="R_VID"><cp:title>Clip</cp:title></cp:item>
        <cp:item identifier="broken" identifierref="NOPE"><cp:title>Nothing</cp:title></cp:item>
      </cp:item>
      <cp:item identifier="sub" identifierref="R_ROOT">
        <cp:title>Nested root</cp:title>
        <cp:item identifier="inner" identifierref="R_IMG"/>
      </cp:item>
    </cp:organization>
  </cp:organizations>
  <cp:resources>
    <cp:resource identifier="R_IMG" type="webcontent" href="images/overlay.xml" tv:contentType="content_image"
        tv:contentItemId="101" tv:parentFolderId="7">
      <cp:metadata><md:lom><md:general>
        <md:identifier>overlay_img</md:identifier>
        <md:title><md:langstring>Overlay picture</md:langstring></md:title>
      </md:general></md:lom></cp:metadata>
      <cp:file href="images/overlay.png"/>
      <cp:file href="drawings/frame.svg">
        <cp:metadata><md:identifier>frame_svg</md:identifier><md:title><md:langstring>Frame</md:langstring></md:title></cp:metadata>
      </cp:file>
      <cp:file href="http://media.example.org/x.png" tv:contentType="content_image">
        <cp:metadata><md:identifier>outside</md:identifier></cp:metadata>
      </cp:file>
      <cp:file href="https://d1.cloudfront.net/thumbs/overlay.png" tv:type="thumbnail">
        <cp:metadata><md:identifier>overlay_img</md:identifier></cp:metadata>
      </cp:file>
      <cp:file href="https://d1.cloudfront.net/media/overlay.png" tv:type="media">
        <cp:metadata><md:identifier>overlay_img</md:identifier></cp:metadata>
      </cp:file>
      <cp:file href="https://d1.cloudfront.net/other.png">
        <cp:metadata><md:identifier>ignored</md:identifier></cp:metadata>
      </cp:file>
    </cp:resource>
    <cp:resource identifier="R_SND" href="music/track.xml" tv:contentType="content_sound">
      <cp:metadata><md:identifier>track1</md:identifier></cp:metadata>
      <cp:file href="https://d1.cloudfront.net/wave/track1.svg" tv:type="thumb">
        <cp:metadata><md:identifier>track1</md:identifier></cp:metadata>
      </cp:file>
    </cp:resource>
    <cp:resource identifier="R_VID" tv:contentType="content_video">
      <cp:metadata><md:identifier>clip_vid</md:identifier></cp:metadata>
    </cp:resource>
    <cp:resource identifier="R_ROOT" href="cards/root.xml" tv:contentType="content_activity_root_wordcardcollection">
      <cp:metadata><md:identifier>cards</md:identifier></cp:metadata>
    </cp:resource>
  </cp:resources>
</cp:manifest>
)";
    if (prefixed)
        return text;
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll("xmlns:cp=", "xmlns=");
    replaceAll("xmlns:md=", "xmlns:imsmd=");
    replaceAll("xmlns:tv=", "xmlns:tovrand=");
    replaceAll("cp:", "");
    replaceAll("md:", "imsmd:");
    replaceAll("tv:", "tovrand:");
    return text;
}

}  // namespace test

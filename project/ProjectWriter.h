#pragma once

#include "project/ProjectDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The project document as UTF-8 XML:
//
//   <project format="2" writer="Custovar10" version="…">
//     <nomeprj>…</nomeprj> <FOGLIODEFAULT>…</FOGLIODEFAULT> … settings …
//     <layersconfig><layer key="Comune" visible="1"/> …</layersconfig>
//     <sheets>
//       <sheet id="1" nome="Sheet1">
//         <background backcolor="16777215" picture="pictures/p0001.png"/>
//         <element kind="AttLuciZBL30" name="AttLuciW" index="3" layer="1">
//           <p n="Left">1500</p> <p n="PictureOn" pic="1">pictures/p0002.gif</p>
//           <font n="Font" name="Tahoma" size="8.25" bold="0" … charset="0"/>
//           <linkitem>2</linkitem>
//         </element> …
//
// Carriage returns are written as character references so that the line
// breaks of captions survive the parser's end-of-line handling.
namespace ProjectWriter {

// The archive entry of picture n of the pool ("pictures/p0001.png"; the
// extension follows the bytes, "bin" when they are no known picture).
QString pictureEntryName(int n, const QByteArray& bytes);
// The same for every picture of the pool, by number (empty for a picture
// without bytes, which is not written).
QStringList pictureEntryNames(const PicturePool& pool);

QByteArray toXml(const ProjectDocument& doc, const QString& writerVersion = {});

} // namespace ProjectWriter

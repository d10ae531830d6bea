<?xml version="1.0" encoding="UTF-8"?>
<!-- A template of the configuration program: catalogue articles at their
     places on a sheet (pixels from the sheet's top left corner). -->
<TEMPLATE format="1" name="Two-room flat">
  <GATEWAY id="flat" host="127.0.0.1" port="20000" password="12345"/>
  <OBJECT article="LIGHT-SW" address="3.1" gateway="flat" label="Study light" x="60" y="60"/>
  <OBJECT article="LIGHT-DIM" address="3.2" gateway="flat" label="Lounge dimmer" x="200" y="60"/>
  <OBJECT article="SHUTTER" address="4.1" gateway="flat" label="Lounge shutter" x="340" y="60"/>
  <OBJECT article="BUTTON" address="3.2" gateway="flat" label="Lounge" x="60" y="200"/>
  <OBJECT article="LOAD" address="3" gateway="flat" label="Oven" x="200" y="200"/>
  <OBJECT article="CONTACT" address="4" gateway="flat" label="Front door" x="340" y="200"/>
</TEMPLATE>

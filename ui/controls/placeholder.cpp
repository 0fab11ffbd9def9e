// valmira controls

// Valmira decree register
